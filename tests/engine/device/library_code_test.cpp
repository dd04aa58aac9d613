/*
 * Checks that the resident machine code of a loaded library can be dropped from memory and is
 * paged in again when the library is next called, with zstd as the library.
 */
#include "engine/device/library_code.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <string>

#include "support/resident_pages.h"

using namespace Engine;

namespace {

using Testing::ResidentKib;

TEST(LibraryCodeTest, HandsBackTheCodeThatHasRunAndTheCodeStillRuns) {
    const std::string text(1 << 16, 'k');
    std::string packed(ZSTD_compressBound(text.size()), '\0');
    const auto compress = [&] { return ZSTD_compress(packed.data(), packed.size(), text.data(), text.size(), 3); };
    const size_t size = compress();
    ASSERT_FALSE(ZSTD_isError(size));

    const LibraryCode code("libzstd");
    ASSERT_TRUE(code.IsLoaded());
    // Holds because of the compression above; with no code resident, the check after the release
    // would prove nothing.
    ASSERT_GT(ResidentKib("libzstd", "r-xp"), 0u);
    code.Release();
    EXPECT_EQ(ResidentKib("libzstd", "r-xp"), 0u);
    EXPECT_EQ(compress(), size);
    EXPECT_GT(ResidentKib("libzstd", "r-xp"), 0u);

    EXPECT_FALSE(LibraryCode("libnothing-of-that-name").IsLoaded());
}

}  // namespace
