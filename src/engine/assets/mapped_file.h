#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A file's bytes, paged in as they are read. They stay readable when the file is deleted or replaced by renaming.
class MappedFile {
public:
    /// Throws `std::system_error`.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(m_start), m_size}; }
    /// Lets the pages read so far leave memory; they are read from the file again when next needed.
    void HandBackPages() const;

private:
    void* m_start = nullptr;
    size_t m_size = 0;
};

}  // namespace Engine
