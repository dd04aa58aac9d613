/*
 * Owns one `dlopen` handle: opening either succeeds or throws, and a moved-from object holds null,
 * which the destructor skips.
 */
#include "engine/device/opened_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

void* Open(const std::string& file) {
    // Functions are bound when first called, and the library's symbols are not offered to
    // libraries loaded later.
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(dlerror());
    return handle;
}

}  // namespace

// `m_file` is declared before `m_handle`, so it is already filled when `Open` reads it.
OpenedLibrary::OpenedLibrary(std::string file) : m_file(std::move(file)), m_handle(Open(m_file)) {}

OpenedLibrary::~OpenedLibrary() {
    if (m_handle) dlclose(m_handle);
}

OpenedLibrary::OpenedLibrary(OpenedLibrary&& other) noexcept
    : m_file(std::move(other.m_file)), m_handle(std::exchange(other.m_handle, nullptr)) {}

void* OpenedLibrary::Lookup(const char* name) const { return dlsym(m_handle, name); }

void* OpenedLibrary::Find(const char* name) const {
    if (void* found = Lookup(name)) return found;
    throw std::runtime_error(m_file + " lacks " + name);
}

void LogUnopened(const char* without, const std::exception& error) { Log::Warning("{}: {}", without, error.what()); }

}  // namespace Engine
