#include "engine/device/library_code.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace Engine;

namespace {

/// What the process holds in memory of a library's code, by /proc/self/smaps.
size_t ResidentCodeKib(std::string_view name) {
    std::ifstream smaps("/proc/self/smaps");
    size_t total = 0;
    bool inCode = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (!first.ends_with(':')) {
            inCode = second == "r-xp" && line.find(name) != std::string::npos;
        } else if (inCode && first == "Rss:") {
            total += std::stoul(second);
        }
    }
    return total;
}

TEST(LibraryCodeTest, HandsBackTheCodeThatHasRunAndTheCodeStillRuns) {
    const std::string text(1 << 16, 'k');
    std::string packed(ZSTD_compressBound(text.size()), '\0');
    const auto compress = [&] { return ZSTD_compress(packed.data(), packed.size(), text.data(), text.size(), 3); };
    const size_t size = compress();
    ASSERT_FALSE(ZSTD_isError(size));

    const LibraryCode code("libzstd");
    ASSERT_TRUE(code.IsLoaded());
    ASSERT_GT(ResidentCodeKib("libzstd"), 0u);
    code.Release();
    EXPECT_EQ(ResidentCodeKib("libzstd"), 0u);
    EXPECT_EQ(compress(), size);
    EXPECT_GT(ResidentCodeKib("libzstd"), 0u);

    EXPECT_FALSE(LibraryCode("libnothing-of-that-name").IsLoaded());
}

}  // namespace
