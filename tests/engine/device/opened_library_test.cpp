/*
 * Looks up functions in shared libraries opened by name at run time, once in zlib, which is there,
 * and once in a library that is not, to pin how each kind of absence is told: null, an exception
 * or a logged warning.
 */
#include "engine/device/opened_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

struct Zlib {
    OpenedLibrary library{"libz.so.1"};
    KESTROVA_LIBRARY_FUNCTION(library, version, zlibVersion);
};

struct NotInstalled {
    OpenedLibrary library{"libkestrova-not-installed.so.1"};
};

TEST(OpenedLibraryTest, GivesTheLibrarysFunctionsAndNamesWhatItLacks) {
    const Zlib zlib;
    // The test also calls zlib directly, so both ways should give the same version string.
    EXPECT_STREQ(zlib.version(), zlibVersion());
    EXPECT_EQ(zlib.library.Lookup("no_such_function"), nullptr);
    try {
        zlib.library.Find("no_such_function");
        ADD_FAILURE() << "found a function that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("libz.so.1 lacks no_such_function"));
    }
}

TEST(OpenedLibraryTest, OneThatIsNotInstalledIsLoggedOnceAndGivesNothing) {
    std::vector<std::string> warnings;
    const Log::Capture capture([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Warning) warnings.emplace_back(text);
    });
    EXPECT_EQ(OnFirstUse<NotInstalled>("Nothing to test"), nullptr);
    // The second call gives null again but adds no warning, so the count below stays at one.
    EXPECT_EQ(OnFirstUse<NotInstalled>("Nothing to test"), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Nothing to test"));
    EXPECT_THAT(warnings[0], HasSubstr("libkestrova-not-installed.so.1"));
}

}  // namespace
