#include "engine/storage/files.h"

#include <stdlib.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUnfinishedPrefix = ".writing-";
constexpr std::string_view kUniqueEnding = "XXXXXX";  ///< what the system replaces to make the name its own
constexpr int kDeepestUnfinishedWrite = 4;            ///< folder levels below the data folder; the app writes above
constexpr std::size_t kLongestFileName = 200;         ///< bytes; leaves room for an extension within the system's 255

/// A file beside its destination, removed again unless it is moved there.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& destination)
        : m_destination(destination),
          m_path((destination.parent_path() / fmt::format("{}{}", kUnfinishedPrefix, kUniqueEnding)).string()) {
        m_descriptor = mkstemp(m_path.data());
        Require(m_descriptor >= 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close(m_descriptor);
        if (!m_moved) unlink(m_path.c_str());
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            Require(written >= 0 || errno == EINTR);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    void MoveIntoPlace() {
        Require(fdatasync(m_descriptor) == 0);
        fs::rename(m_path, m_destination);
        m_moved = true;
    }

private:
    void Require(bool succeeded) const {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category(), "cannot write " + m_destination.string());
    }

    fs::path m_destination;
    std::string m_path;
    int m_descriptor = -1;
    bool m_moved = false;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    TemporaryFile file(path);
    file.Write(bytes);
    file.MoveIntoPlace();
}

void RemoveUnfinishedWrites(const fs::path& folder) {
    const auto isUnfinished = [](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        return name.size() == kUnfinishedPrefix.size() + kUniqueEnding.size() && name.starts_with(kUnfinishedPrefix) &&
               entry.is_regular_file(error);
    };
    std::error_code error;
    std::vector<fs::path> unfinished;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry.depth() >= kDeepestUnfinishedWrite) entry.disable_recursion_pending();
        if (isUnfinished(*entry)) unfinished.push_back(entry->path());
    }
    for (const fs::path& file : unfinished) fs::remove(file, error);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kLongestFileName || name == "." || name.find("..") != name.npos) return false;
    return std::ranges::none_of(name,
                                [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; });
}

fs::path DefaultDataFolder() {
    const char* data = getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "kestrova";
    const char* home = getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kestrova";
}

}  // namespace Engine
