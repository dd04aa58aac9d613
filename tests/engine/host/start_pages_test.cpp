#include "engine/host/start_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/files.h"

using namespace Engine;

namespace fs = std::filesystem;

namespace {

class StartPagesTest : public testing::Test {
protected:
    StartPagesTest() { fs::create_directories(folder); }
    ~StartPagesTest() override { fs::remove_all(folder); }

    /// A file of `pages` pages, mapped; only the pages in `touched` are read. It has no data, so that none of it is
    /// in memory before it is read.
    void MapAndTouch(const fs::path& path, std::size_t pages, std::initializer_list<std::size_t> touched) {
        TearDown();
        fs::remove(path);
        std::ofstream{path};
        fs::resize_file(path, pages * kPage);
        const int file = open(path.c_str(), O_RDONLY);
        ASSERT_GE(file, 0);
        mapping = mmap(nullptr, pages * kPage, PROT_READ, MAP_PRIVATE, file, 0);
        mapped = pages * kPage;
        close(file);
        ASSERT_NE(mapping, MAP_FAILED);
        volatile char sum = 0;
        for (std::size_t page : touched) sum = sum + static_cast<const char*>(mapping)[page * kPage];
    }
    void TearDown() override {
        if (mapping && mapping != MAP_FAILED) munmap(mapping, mapped);
        mapping = nullptr;
    }

    static std::vector<StartPages::Range> Of(const fs::path& path) {
        std::vector<StartPages::Range> ranges = StartPages::Mapped();
        std::erase_if(ranges, [&](const StartPages::Range& range) { return range.file != path.string(); });
        return ranges;
    }

    static constexpr std::size_t kPage = 4096;
    const fs::path folder = fs::temp_directory_path() / ("start_pages_" + std::to_string(getpid()));
    void* mapping = nullptr;
    std::size_t mapped = 0;
};

}  // namespace

TEST_F(StartPagesTest, NotesTheMappedPagesThatWereReadInWholeGranules) {
    // The kernel reads and maps some megabytes around the page read, so only what is far from it is known to be left
    // out: a file of 64 MiB, read at its start and at 48 MiB.
    const fs::path file = folder / "bundle";
    constexpr std::size_t kMiB = 256;
    MapAndTouch(file, 64 * kMiB, {0, 48 * kMiB});
    const std::vector<StartPages::Range> ranges = Of(file);
    const auto covers = [&](std::size_t page) {
        return std::ranges::any_of(ranges, [&](const StartPages::Range& range) {
            return range.offset <= page * kPage && page * kPage < range.offset + range.bytes;
        });
    };
    EXPECT_TRUE(covers(0));
    EXPECT_TRUE(covers(48 * kMiB));
    EXPECT_FALSE(covers(24 * kMiB));
    EXPECT_FALSE(covers(64 * kMiB - 1));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].offset % StartPages::kGranule, 0u);
        EXPECT_EQ(ranges[i].bytes % StartPages::kGranule, 0u);
        if (i > 0) EXPECT_GT(ranges[i].offset, ranges[i - 1].offset + ranges[i - 1].bytes) << "runs that meet are one";
    }

    // A file mapped but never read is not noted, nor is memory of no file.
    MapAndTouch(file, 64, {});
    EXPECT_TRUE(Of(file).empty());
    EXPECT_TRUE(std::ranges::none_of(StartPages::Mapped(),
                                     [](const StartPages::Range& range) { return range.file.front() != '/'; }));
}

TEST_F(StartPagesTest, NotesWhatItsLaunchMappedAndReadsOnlyRegularFilesOfTheNote) {
    const fs::path note = folder / "pages.txt", pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    // A pipe, a folder, a missing file and lines that mean nothing are passed over; opening the pipe would block.
    WriteFileAtomically(note, "0 4096 " + pipe.string() + "\n0 4096 " + folder.string() + "\n0 4096 " +
                                  (folder / "missing").string() + "\nnot a range\n12 " + program + "\n0 65536 " +
                                  program + "\n");
    {
        // Nothing holds work back here, so the note is made at once.
        const StartPages pages(note);
    }
    const std::string noted = ReadFile(note).value_or("");
    EXPECT_NE(noted.find(" " + program + "\n"), noted.npos) << "the program's own pages";
    EXPECT_EQ(noted.find(pipe.string()), noted.npos) << "not a file";
    EXPECT_EQ(noted.find((folder / "missing").string()), noted.npos) << "gone";
}

TEST_F(StartPagesTest, IsWrittenOnlyWhenALaunchReadsWhatItLacks) {
    // A note that has every mapped file whole.
    const fs::path note = folder / "pages.txt";
    std::string whole;
    for (const StartPages::Range& range : StartPages::Mapped()) {
        if (whole.find(" " + range.file + "\n") != whole.npos) continue;
        const std::uint64_t size = fs::file_size(range.file);
        whole +=
            "0 " + std::to_string((size / StartPages::kGranule + 1) * StartPages::kGranule) + " " + range.file + "\n";
    }
    WriteFileAtomically(note, whole);
    {
        const StartPages pages(note);
    }
    EXPECT_EQ(ReadFile(note).value_or(""), whole);

    // A file read now that the note lacks is added, and what the note had is kept.
    const fs::path bundle = folder / "bundle";
    MapAndTouch(bundle, 64, {0});
    {
        const StartPages pages(note);
    }
    const std::string noted = ReadFile(note).value_or("");
    EXPECT_NE(noted.find(" " + bundle.string() + "\n"), noted.npos) << noted;
    EXPECT_NE(noted.find(whole.substr(0, whole.find('\n') + 1)), noted.npos) << noted;
}
