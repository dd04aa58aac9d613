#include "engine/net/detail/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

/// The version of its interface that has been kept since 2006.
constexpr const char* kLibraryFile = "libcurl.so.4";

void* OpenLibrary() {
    void* library = dlopen(kLibraryFile, RTLD_LAZY | RTLD_LOCAL);
    if (!library) throw std::runtime_error(dlerror());
    return library;
}

}  // namespace

const Curl& Curl::Get() {
    static const Curl curl;
    return curl;
}

Curl::Curl() : m_library(OpenLibrary()) {}

void* Curl::Find(const char* name) const {
    if (void* function = dlsym(m_library, name)) return function;
    throw std::runtime_error(std::string("The transfer library lacks ") + name);
}

}  // namespace Engine
