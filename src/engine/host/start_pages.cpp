#include "engine/host/start_pages.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/first_picture.h"
#include "engine/host/start_trace.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kPage = 4096;
constexpr std::uint64_t kPresent = 1ull << 63, kSwapped = 1ull << 62;
/// The niceness of a thread that runs only when no other wants its core.
constexpr int kLowestPriority = 19;

bool IsRegularFile(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// A file opened for reading ahead, or -1. Whatever the note names, nothing but a regular file is opened, and not in a
/// way that could wait: a pipe or a device put in a file's place is left alone.
int OpenRegular(const std::string& path) {
    if (!IsRegularFile(path)) return -1;
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status{};
    if (file >= 0 && (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(file);
        return -1;
    }
    return file;
}

/// A line of the process's map: where a file is mapped, and from which of its bytes.
struct Mapping {
    std::uint64_t start = 0, end = 0, offset = 0;
    std::string file;
};

/// "start-end permissions offset device inode path"; only mappings of a file by its path.
std::optional<Mapping> ParseMapping(const std::string& line) {
    std::istringstream fields(line);
    std::string span, permissions, device;
    Mapping mapping;
    std::uint64_t inode = 0;
    fields >> span >> permissions >> std::hex >> mapping.offset >> device >> std::dec >> inode;
    std::getline(fields >> std::ws, mapping.file);
    const std::size_t dash = span.find('-');
    if (!fields.eof() || inode == 0 || mapping.file.empty() || mapping.file.front() != '/' || dash == span.npos)
        return std::nullopt;
    std::from_chars(span.data(), span.data() + dash, mapping.start, 16);
    std::from_chars(span.data() + dash + 1, span.data() + span.size(), mapping.end, 16);
    return mapping;
}

/// Adds the granules around the file's page at `offset`, to the last run where it meets it.
void AddPage(std::vector<StartPages::Range>& ranges, const std::string& file, std::uint64_t offset) {
    constexpr std::uint64_t kGranule = StartPages::kGranule;
    const std::uint64_t from = offset / kGranule * kGranule;
    const std::uint64_t to = (offset + kPage + kGranule - 1) / kGranule * kGranule;
    if (!ranges.empty()) {
        StartPages::Range& last = ranges.back();
        if (last.file == file && last.offset <= from && from <= last.offset + last.bytes) {
            last.bytes = std::max(last.bytes, to - last.offset);
            return;
        }
    }
    ranges.push_back({file, from, to - from});
}

/// What `noted` had of the files that are still there, joined with what `mapped` read; none, when `noted` covers
/// `mapped` already. Launches differ a little in what they have mapped by their first picture, so the note keeps what
/// any of them read, and is written only when a launch reads something new.
std::optional<std::vector<StartPages::Range>> Joined(const std::vector<StartPages::Range>& noted,
                                                     const std::vector<StartPages::Range>& mapped) {
    std::vector<std::string_view> files;
    std::map<std::string_view, std::vector<StartPages::Range>> byFile;
    for (const StartPages::Range& range : noted) {
        auto [file, added] = byFile.try_emplace(range.file);
        if (added) files.push_back(range.file);
        file->second.push_back(range);
    }
    const auto covered = [&](const StartPages::Range& range) {
        const auto file = byFile.find(range.file);
        return file != byFile.end() && std::ranges::any_of(file->second, [&](const StartPages::Range& kept) {
                   return kept.offset <= range.offset && range.offset + range.bytes <= kept.offset + kept.bytes;
               });
    };
    if (std::ranges::all_of(mapped, covered)) return std::nullopt;

    std::erase_if(files, [](std::string_view file) { return !IsRegularFile(std::string(file)); });
    for (const StartPages::Range& range : mapped) {
        auto [file, added] = byFile.try_emplace(range.file);
        if (added || file->second.empty()) files.push_back(range.file);
        file->second.push_back(range);
    }
    std::vector<StartPages::Range> ranges;
    for (std::string_view file : files) {
        std::vector<StartPages::Range>& runs = byFile[file];
        std::ranges::sort(runs, {}, &StartPages::Range::offset);
        const std::size_t first = ranges.size();
        for (const StartPages::Range& run : runs) {
            if (ranges.size() > first && run.offset <= ranges.back().offset + ranges.back().bytes) {
                StartPages::Range& last = ranges.back();
                last.bytes = std::max(last.bytes, run.offset + run.bytes - last.offset);
            } else {
                ranges.push_back(run);
            }
        }
    }
    return ranges;
}

std::string Text(const std::vector<StartPages::Range>& ranges) {
    std::string text;
    for (const StartPages::Range& range : ranges)
        text += std::to_string(range.offset) + ' ' + std::to_string(range.bytes) + ' ' + range.file + '\n';
    return text;
}

std::vector<StartPages::Range> Parse(const std::string& text) {
    std::vector<StartPages::Range> ranges;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        StartPages::Range range;
        const char* const end = line.data() + line.size();
        auto [afterOffset, offsetError] = std::from_chars(line.data(), end, range.offset);
        if (offsetError != std::errc() || afterOffset == end || *afterOffset != ' ') continue;
        auto [afterBytes, bytesError] = std::from_chars(afterOffset + 1, end, range.bytes);
        if (bytesError != std::errc() || afterBytes == end || *afterBytes != ' ' || afterBytes + 1 == end) continue;
        range.file.assign(afterBytes + 1, end);
        ranges.push_back(std::move(range));
    }
    return ranges;
}

void ReadAhead(const std::vector<StartPages::Range>& ranges) {
    std::uint64_t asked = 0;
    std::string openName;
    int file = -1;
    for (const StartPages::Range& range : ranges) {
        if (range.file != openName) {
            if (file >= 0) close(file);
            openName = range.file;
            file = OpenRegular(range.file);
        }
        if (file < 0 || range.bytes > StartPages::kMostBytes - asked) continue;
        // The kernel starts the reads and returns: they go to the disk together.
        posix_fadvise(file, static_cast<off_t>(range.offset), static_cast<off_t>(range.bytes), POSIX_FADV_WILLNEED);
        asked += range.bytes;
    }
    if (file >= 0) close(file);
}

}  // namespace

StartPages::StartPages(fs::path note) : m_note(std::move(note)) {
    std::vector<Range> noted = Parse(ReadFile(m_note, kSmallFileBytes).value_or(""));
    if (!noted.empty()) {
        m_reading = std::async(std::launch::async, [noted] {
            pthread_setname_np(pthread_self(), "read ahead");
            // Asking is of use only when the disk is cold, when the other threads wait on it and leave the cores
            // free; a later launch's threads, which find their pages in memory, come first.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
            ReadAhead(noted);
            StartTrace::Mark("start's pages asked for");
        });
    }
    m_noting = std::jthread([this, noted = std::move(noted)](std::stop_token stop) {
        pthread_setname_np(pthread_self(), "start's pages");
        FirstPicture::Await(stop);
        if (FirstPicture::Awaited()) return;  // stopped before any picture
        const std::optional<std::vector<Range>> joined = Joined(noted, Mapped());
        if (!joined) return;
        try {
            WriteFileAtomically(m_note, Text(*joined));
        } catch (const std::system_error&) {
            // A launch that cannot note them waits for its pages as it always has.
        }
    });
}

StartPages::~StartPages() {
    m_noting.request_stop();
    if (m_noting.joinable()) m_noting.join();
    if (m_reading.valid()) m_reading.wait();
}

std::vector<StartPages::Range> StartPages::Mapped() {
    std::vector<Range> ranges;
    std::ifstream map("/proc/self/maps");
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (!map || pagemap < 0) {
        if (pagemap >= 0) close(pagemap);
        return ranges;
    }
    std::map<std::string, bool> regular;
    std::vector<std::uint64_t> entries(1024);
    for (std::string line; std::getline(map, line);) {
        const std::optional<Mapping> mapping = ParseMapping(line);
        if (!mapping) continue;
        const auto [known, added] = regular.try_emplace(mapping->file, false);
        if (added) known->second = IsRegularFile(mapping->file);
        if (!known->second) continue;
        // One entry of the page map for each page of the mapping: whether it is in the process's memory.
        for (std::uint64_t page = mapping->start; page < mapping->end;) {
            const std::uint64_t count = std::min<std::uint64_t>(entries.size(), (mapping->end - page) / kPage);
            const ssize_t read = pread(pagemap, entries.data(), count * sizeof(std::uint64_t),
                                       static_cast<off_t>(page / kPage * sizeof(std::uint64_t)));
            if (read <= 0) break;
            const std::uint64_t got = static_cast<std::uint64_t>(read) / sizeof(std::uint64_t);
            for (std::uint64_t i = 0; i < got; ++i) {
                if (entries[i] & (kPresent | kSwapped))
                    AddPage(ranges, mapping->file, mapping->offset + (page - mapping->start) + i * kPage);
            }
            page += got * kPage;
        }
    }
    close(pagemap);
    return ranges;
}

}  // namespace Engine
