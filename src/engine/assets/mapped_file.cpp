/*
 * Maps a whole file read-only for the object's life. The descriptor is closed once the mapping
 * exists, which does not need it. An empty file is accepted: m_start stays null, and the other
 * methods then do nothing.
 */
#include "engine/assets/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

MappedFile::MappedFile(const std::filesystem::path& path) {
    // Without waiting, and only a regular file: a pipe in a bundle's place must not hold a worker.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path.string());
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw std::system_error(EINVAL, std::generic_category(), path.string() + " is not a file");
    }
    const off_t size = lseek(descriptor, 0, SEEK_END);
    // mmap refuses a length of zero, so an empty file skips it.
    void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (size < 0 || start == MAP_FAILED) throw std::system_error(error, std::generic_category(), path.string());
    m_start = start;
    m_size = size;
}

void MappedFile::HandBackPages() const {
    // Nothing is lost, as the mapping is never written to.
    if (m_start) madvise(m_start, m_size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (m_start) munmap(m_start, m_size);
}

}  // namespace Engine
