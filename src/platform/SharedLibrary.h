#pragma once

#include <string>

namespace vialmix {

/// A library that is opened when it is first needed rather than at launch. Each library linked
/// to the game costs the launch its loading and the symbol look-ups of every library after it,
/// so the ones that most launches never use, or use only after the first frame, come this way.
/// It stays loaded until the process ends, since their threads and handlers may outlive a caller.
class SharedLibrary {
public:
    /// `soname` as in "libcurl.so.4". Safe on any thread.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// False when the library or one of the asked symbols is missing; `error` says which.
    bool ok() const { return handle_ && error_.empty(); }
    const std::string& error() const { return error_; }

    /// Null, with `error` set, when the library lacks it.
    void* find(const char* name);

    /// Reports a fault that names what goes without the library, unless it is `ok`.
    bool checked(const char* purpose) const;

private:
    void* handle_ = nullptr;
    std::string error_;
};

/// The table of a library's functions, filled by `bind` and then given to `start`, once for each
/// kind of table and on the first call. None when the library or one of them is missing.
template <class Table>
const Table* openFunctions(const char* soname, const char* purpose,
                           void (*bind)(SharedLibrary&, Table&),
                           void (*start)(const Table&) = nullptr) {
    static const Table* const opened = [&]() -> const Table* {
        static SharedLibrary library(soname);
        static Table table;
        bind(library, table);
        if (!library.checked(purpose)) {
            return nullptr;
        }
        if (start) {
            start(table);
        }
        return &table;
    }();
    return opened;
}

} // namespace vialmix

/// Fills the member of a function table that is named after a function of the library, typed as
/// the library's header declares it: `VIALMIX_BIND(library, table, curl_easy_init)`.
#define VIALMIX_BIND(library, table, function) \
    (table).function = reinterpret_cast<decltype(&::function)>((library).find(#function))
