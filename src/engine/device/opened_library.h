#pragma once

#include <exception>
#include <string>
#include <type_traits>

namespace Engine {

/// A library that the program opens as it runs rather than links. The system loads every linked library, and every
/// one that they need, before the program's first line, one after another; one that the first picture does not need
/// is opened when first used instead, and looked up by name.
class OpenedLibrary {
public:
    /// By the file name of its interface's version, such as "libz.so.1". Throws `std::runtime_error` when it is not
    /// installed. Callable from any thread.
    explicit OpenedLibrary(std::string file);
    /// Closes it: nothing of it may run any more.
    ~OpenedLibrary();
    OpenedLibrary(OpenedLibrary&& other) noexcept;
    OpenedLibrary& operator=(OpenedLibrary&&) = delete;
    OpenedLibrary(const OpenedLibrary&) = delete;
    OpenedLibrary& operator=(const OpenedLibrary&) = delete;

    /// The named function or object, in it or in a library that it needs; null when there is none.
    void* Lookup(const char* name) const;
    /// The same, which must be there: throws `std::runtime_error` otherwise.
    void* Find(const char* name) const;
    template <class Declared>
    Declared* Find(const char* name) const {
        return reinterpret_cast<Declared*>(Find(name));
    }

private:
    std::string m_file;
    void* m_handle;
};

/// A library's functions as members of `Functions`, each found by the name of the function that its header declares.
#define KESTROVA_LIBRARY_FUNCTION(library, member, name) \
    decltype(&::name) member = (library).Find<std::remove_pointer_t<decltype(&::name)>>(#name)

/// Logs the failure to open a library.
void LogUnopened(const char* without, const std::exception& error);

/// Makes the `Functions` of a library, which open it as they are made, on the first call from any thread, and then
/// gives the same ones. Where the library cannot be opened, that is logged once, naming `without` (what goes without
/// it), and gives null: what needs it goes quiet. They stay for the rest of the run, as threads of the library's own
/// may.
template <class Functions>
const Functions* OnFirstUse(const char* without) {
    static const Functions* const functions = [without]() -> const Functions* {
        try {
            return new Functions;
        } catch (const std::exception& error) {
            LogUnopened(without, error);
            return nullptr;
        }
    }();
    return functions;
}

}  // namespace Engine
