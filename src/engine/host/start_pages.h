#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// A launch from a cold disk cache waits at every first touch of a page of the program, a library or a bundle, one
/// fault after another, each reading its surroundings in turn. The pages of files that the last launch had mapped by
/// its first picture are noted in a file, and the next launch asks the kernel for all of them at once from its start:
/// the disk reads them side by side while the display opens, and the faults find them in memory. A launch whose pages
/// are in memory already pays only for the asking.
class StartPages {
public:
    /// A run of a file's pages.
    struct Range {
        std::string file;
        std::uint64_t offset = 0;
        std::uint64_t bytes = 0;
        bool operator==(const Range&) const = default;
    };

    /// Starts reading ahead what the note lists, on a thread of its own, and once the first picture is shown (at once
    /// where nothing holds work back for it) adds to the note what this launch read that it lacks, dropping the files
    /// that are gone. Only regular files are opened; a missing or unreadable note reads nothing.
    explicit StartPages(std::filesystem::path note);
    /// Stops waiting for a first picture that has not come, and waits for both threads.
    ~StartPages();
    StartPages(const StartPages&) = delete;
    StartPages& operator=(const StartPages&) = delete;

    /// The pages of regular files mapped into the process now, widened to whole runs of `kGranule` bytes and joined
    /// where they meet, in the order of the process's map.
    static std::vector<Range> Mapped();

    /// The unit in which pages are noted: smaller gaps are read too, as the kernel would read around a fault anyway.
    static constexpr std::uint64_t kGranule = 64 * 1024;
    /// At most this much is read ahead, whatever the note says.
    static constexpr std::uint64_t kMostBytes = 256ull << 20;

private:
    std::filesystem::path m_note;
    std::future<void> m_reading;
    std::jthread m_noting;
};

}  // namespace Engine
