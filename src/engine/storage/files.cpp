/*
 * Reads, replaces and tidies whole files with POSIX calls. A write goes to a temporary file beside
 * its destination, is flushed, and is then renamed over it; when a step throws, the destructor
 * removes the temporary file. When the process dies midway that file stays, and
 * RemoveUnfinishedWrites later finds it by the same prefix and name length, so the two name
 * constants serve both sides. A failed read gives an empty optional, while a failed write throws.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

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
        // mkstemp fills in the X's within m_path itself, so the later rename and unlink use the
        // real name. Sharing the destination's folder keeps the rename on one file system.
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
            // write may take only a part: of 10 bytes it may take 6, and the loop goes on with the
            // other 4. Interrupted by a signal it returns -1, which counts as 0 bytes, and the
            // loop tries again.
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            Require(written >= 0 || errno == EINTR);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    void MoveIntoPlace() {
        // The bytes must be on the disk before the name changes, or a power cut could leave the
        // new name on a file without its contents.
        Require(fdatasync(m_descriptor) == 0);
        fs::rename(m_path, m_destination);
        m_moved = true;
    }

private:
    // Reads errno, so it must come straight after the call it judges.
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

std::optional<std::string> ReadFile(const fs::path& path, std::uint64_t maxBytes) {
    // Opened without waiting, so that a pipe put in a file's place cannot hold the reader; then only a regular file
    // is read.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    std::optional<std::string> bytes;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && std::uint64_t(status.st_size) <= maxBytes) {
        bytes.emplace(status.st_size, '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            // 0 means that the file ended before the size that fstat gave; the check below then
            // drops the partial bytes. An empty file skips the loop and gives an empty string, not
            // nothing.
            if (got <= 0) break;
            done += got;
        }
        if (done != bytes->size()) bytes.reset();  // it shrank, or could not be read
    }
    close(descriptor);
    return bytes;
}

bool IsInTheWay(const fs::path& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) return false;
    // lstat described the link itself; stat now follows it, so a link to a regular file is not in
    // the way.
    if (S_ISLNK(status.st_mode)) return stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode);
    return !S_ISREG(status.st_mode);
}

bool SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".unreadable";
    for (int n = 2; fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n) {
        aside = fmt::format("{}.unreadable{}", path.string(), n);
    }
    fs::rename(path, aside, error);
    if (error) {
        Log::Warning("Cannot read {}, nor move it out of the way: {}", path.string(), error.message());
        return false;
    }
    Log::Warning("Cannot read {}: kept as {}", path.string(), aside.string());
    return true;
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
    // Collected first and deleted after the walk, since it is unspecified whether a running
    // iterator notices a removed entry.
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
    // Unsigned, or the bytes of UTF-8 letters beyond ASCII could be negative and pass for control
    // characters.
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
