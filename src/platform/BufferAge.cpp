/*
 * Asks EGL and then GLX how old the content of the current back buffer is, without linking to
 * either library. Each query needs its functions, a current display, a current surface and the
 * extension's name in the driver's list, in that order, and gives 0 as soon as one is absent. The
 * function pointers are looked up at the first call and kept, nulls included, so that call must
 * come after the window's driver has loaded its library.
 */
#include "platform/BufferAge.h"

#include <algorithm>
#include <string_view>

#include <dlfcn.h>

namespace vialmix {
namespace {

// The extensions' own numbers, from their registries.
constexpr int kEglBufferAge = 0x313D;
constexpr int kEglDraw = 0x305A;
constexpr int kEglExtensions = 0x3055;
constexpr int kGlxBackBufferAge = 0x20F4;

/// The functions of a library that the window's driver already loaded, or none: nothing is
/// loaded for the question alone.
void* loadedFunction(const char* soname, const char* name) {
    // With RTLD_NOLOAD this gives a handle only when the library is already in the process. The
    // handle is not closed: the reference it adds keeps the library loaded, and so the stored
    // pointers valid.
    void* library = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

// Compares whole names, since a plain text search would also accept a longer name that merely
// contains the wanted one.
bool names(const char* extensions, std::string_view extension) {
    if (!extensions) {
        return false;
    }
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) {
            return true;
        }
        // In "ab cd", the first name ends at 2 and three characters go. For "cd" the end is 2
        // again, but only two characters are left, so the minimum keeps the view within its
        // bounds.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

int eglAge() {
    using Current = void* (*)();
    using Surface = void* (*)(int);
    using Query = unsigned (*)(void*, void*, int, int*);
    using Extensions = const char* (*)(void*, int);
    static const auto display =
        reinterpret_cast<Current>(loadedFunction("libEGL.so.1", "eglGetCurrentDisplay"));
    static const auto surface =
        reinterpret_cast<Surface>(loadedFunction("libEGL.so.1", "eglGetCurrentSurface"));
    static const auto query =
        reinterpret_cast<Query>(loadedFunction("libEGL.so.1", "eglQuerySurface"));
    static const auto extensions =
        reinterpret_cast<Extensions>(loadedFunction("libEGL.so.1", "eglQueryString"));
    if (!display || !surface || !query || !extensions) {
        return 0;
    }
    void* const current = display();
    void* const drawn = current ? surface(kEglDraw) : nullptr;
    int age = 0;
    // The extension is checked before the query because a driver without it does not know the
    // attribute. The query itself returns 0 when it fails.
    if (!drawn || !names(extensions(current, kEglExtensions), "EGL_EXT_buffer_age") ||
        query(current, drawn, kEglBufferAge, &age) == 0) {
        return 0;
    }
    return age;
}

int glxAge() {
    using Current = void* (*)();
    using Drawable = unsigned long (*)();
    using Query = void (*)(void*, unsigned long, int, unsigned*);
    using Extensions = const char* (*)(void*, int);
    static const auto display =
        reinterpret_cast<Current>(loadedFunction("libGLX.so.0", "glXGetCurrentDisplay"));
    static const auto drawable =
        reinterpret_cast<Drawable>(loadedFunction("libGLX.so.0", "glXGetCurrentDrawable"));
    static const auto query =
        reinterpret_cast<Query>(loadedFunction("libGLX.so.0", "glXQueryDrawable"));
    static const auto extensions =
        reinterpret_cast<Extensions>(loadedFunction("libGLX.so.0", "glXQueryExtensionsString"));
    if (!display || !drawable || !query || !extensions) {
        return 0;
    }
    void* const current = display();
    const unsigned long drawn = current ? drawable() : 0;
    if (drawn == 0 || !names(extensions(current, 0), "GLX_EXT_buffer_age")) {
        return 0;
    }
    // glXQueryDrawable returns no status, so the age starts at 0, which stands if nothing is
    // written.
    unsigned age = 0;
    query(current, drawn, kGlxBackBufferAge, &age);
    return static_cast<int>(age);
}

} // namespace

int queriedBufferAge() {
    if (const int age = eglAge(); age > 0) {
        return age;
    }
    return glxAge();
}

} // namespace vialmix
