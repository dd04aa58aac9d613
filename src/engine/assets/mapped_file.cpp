#include "engine/assets/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.string());
    const off_t size = lseek(descriptor, 0, SEEK_END);
    void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
    const int error = errno;
    close(descriptor);
    if (size < 0 || start == MAP_FAILED) throw std::system_error(error, std::generic_category(), path.string());
    m_start = start;
    m_size = size;
}

void MappedFile::HandBackPages() const {
    if (m_start) madvise(m_start, m_size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (m_start) munmap(m_start, m_size);
}

}  // namespace Engine
