#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace Engine;

namespace {

std::vector<std::string> Logged(std::string_view text) {
    std::vector<std::string> lines;
    const Log::Capture capture([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Log::Warning("The list: {}", text);
    return lines;
}

// What a server or a file sends may end a line, forge another, or cut it for a reader that stops at a NUL.
TEST(Log, WritesTheControlBytesOfWhatItIsGivenEscaped) {
    const struct {
        std::string given;
        std::string written;
    } cases[] = {
        {std::string("KV/Tanzor\0\0,KV/Scrivel", 22), R"(The list: KV/Tanzor\x00\x00,KV/Scrivel)"},
        {"one\nerror: forged", R"(The list: one\x0aerror: forged)"},
        {"\x1b[2Jgone\r\t\x7f", R"(The list: \x1b[2Jgone\x0d\x09\x7f)"},
        {"Planète \\x00 as written", "The list: Planète \\x00 as written"},
    };
    for (const auto& [given, written] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(Logged(given), std::vector<std::string>{written});
    }
}

}  // namespace
