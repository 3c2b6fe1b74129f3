/*
 * Measures the processor time and the texture bytes of code that calls OpenGL ES. The program
 * defines several GL functions itself, so calls to them land here, are timed and then passed on to
 * the driver's own. Their time gathers in one running total, which `ownWorkOf` subtracts from the
 * process's clock around a piece of work. Uploads also add to a byte total that is never set back,
 * so a caller who wants one step's bytes must take the difference of two readings.
 */
#include "targets/OwnWork.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "probe/ProbeMessages.h"

namespace vialmix {
namespace {

double driverSeconds = 0;
double uploadedBytes = 0;

/// Of the formats that the game uploads, all of four bytes a pixel.
void countUpload(GLsizei width, GLsizei height, const void* pixels) {
    // A null pointer only reserves the texture's storage, so no bytes count. The factor 4.0 makes
    // the product a double: 1024 by 1024 pixels add 4194304.
    if (pixels) {
        uploadedBytes += 4.0 * width * height;
    }
}

// The function's type is rebuilt from the arguments. The macros pass their declared parameters on
// unchanged, so the types match the GL signature, as the cast requires.
template <class... Arguments>
void callDriver(void* function, Arguments... arguments) {
    // This clock counts the calling thread alone. Work that other threads do during the call is
    // therefore not deducted.
    const double start = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    reinterpret_cast<void (*)(Arguments...)>(function)(arguments...);
    driverSeconds += secondsOf(CLOCK_THREAD_CPUTIME_ID) - start;
}

} // namespace

double ownWorkOf(const std::function<void()>& work) {
    // Taking the driver's total off at both ends leaves only its growth during `work`. If the
    // process's clock goes from 5.000 to 5.030 s and the total from 1.000 to 1.010 s, the result
    // is 20 ms.
    const double start = secondsOf(CLOCK_PROCESS_CPUTIME_ID) - driverSeconds;
    work();
    return (secondsOf(CLOCK_PROCESS_CPUTIME_ID) - driverSeconds - start) * 1000;
}

double bytesUploaded() {
    return uploadedBytes;
}

} // namespace vialmix

// These definitions take the place of the driver's throughout this program.
#define TIME_DRIVER_CALL(name, parameters, ...)                \
    extern "C" void name parameters {                          \
        static void* const original = dlsym(RTLD_NEXT, #name); \
        vialmix::callDriver(original, __VA_ARGS__);            \
    }
// The parameter list must name `width`, `height` and `pixels`, because the body uses those names.
// RTLD_NEXT finds the definition that follows this one in the search order; it is looked up on the
// first call and then kept.
#define TIME_UPLOAD(name, parameters, ...)                     \
    extern "C" void name parameters {                          \
        static void* const original = dlsym(RTLD_NEXT, #name); \
        vialmix::countUpload(width, height, pixels);           \
        vialmix::callDriver(original, __VA_ARGS__);            \
    }

// A GL function that is not listed here stays in the work's own time.
TIME_DRIVER_CALL(glClear, (GLbitfield mask), mask)
TIME_DRIVER_CALL(glCompileShader, (GLuint shader), shader)
TIME_DRIVER_CALL(glLinkProgram, (GLuint program), program)
TIME_DRIVER_CALL(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
                 target, size, data, usage)
TIME_DRIVER_CALL(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
                 mode, count, type, indices)
TIME_UPLOAD(glTexImage2D,
            (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
             GLint border, GLenum format, GLenum type, const void* pixels),
            target, level, internalformat, width, height, border, format, type, pixels)
TIME_UPLOAD(glTexSubImage2D,
            (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
             GLenum format, GLenum type, const void* pixels),
            target, level, x, y, width, height, format, type, pixels)
