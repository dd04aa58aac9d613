/*
 * Checks that variables which the app sets for itself do not reach the programs it starts. The
 * test changes its own environment through SetForThisProcess, has a shell started by StartProgram
 * write down what it inherited, and searches those lines with Has and Names.
 */
#include "engine/device/environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;

namespace {

bool Has(const std::vector<std::string>& environment, const std::string& variable) {
    return std::ranges::find(environment, variable) != environment.end();
}

// The '=' keeps a longer name with the same beginning from matching.
bool Names(const std::vector<std::string>& environment, const std::string& name) {
    return std::ranges::any_of(environment, [&name](const std::string& line) { return line.starts_with(name + '='); });
}

TEST(EnvironmentTest, ProgramsThatTheAppStartsAreGivenTheEnvironmentItWasGiven) {
    setenv("KESTROVA_TEST_KEPT", "mine", 1);
    setenv("KESTROVA_TEST_REPLACED", "mine", 1);
    unsetenv("KESTROVA_TEST_ADDED");
    // The last argument tells whether a value already there is replaced; without it, "mine" stays.
    Environment::SetForThisProcess("KESTROVA_TEST_KEPT", "the app's", false);
    Environment::SetForThisProcess("KESTROVA_TEST_REPLACED", "the app's", true);
    // Set twice, so that the value handed on must be the one from before the first change, not the
    // one before the last.
    Environment::SetForThisProcess("KESTROVA_TEST_REPLACED", "the app's again", true);
    Environment::SetForThisProcess("KESTROVA_TEST_ADDED", "the app's", false);
    EXPECT_STREQ(getenv("KESTROVA_TEST_KEPT"), "mine");
    EXPECT_STREQ(getenv("KESTROVA_TEST_REPLACED"), "the app's again");
    EXPECT_STREQ(getenv("KESTROVA_TEST_ADDED"), "the app's");

    const std::filesystem::path seen = std::filesystem::path(testing::TempDir()) / "environment_seen";
    std::filesystem::remove(seen);
    setenv("KESTROVA_TEST_LEFT_OUT", "mine", 1);
    // The second "sh" becomes $0 and the path $1. The list is written under another name and then
    // moved, so the file waited for below is complete once it exists.
    ASSERT_TRUE(Environment::StartProgram({"sh", "-c", "env > \"$1.part\" && mv \"$1.part\" \"$1\"", "sh", seen},
                                          {"KESTROVA_TEST_LEFT_OUT"}));
    // It is not waited for.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(seen); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> inherited;
    std::ifstream file(seen);
    for (std::string line; std::getline(file, line);) inherited.push_back(line);
    EXPECT_TRUE(Has(inherited, "KESTROVA_TEST_KEPT=mine"));
    EXPECT_TRUE(Has(inherited, "KESTROVA_TEST_REPLACED=mine"));
    EXPECT_FALSE(Names(inherited, "KESTROVA_TEST_ADDED"));
    EXPECT_TRUE(Has(inherited, std::string("PATH=") + getenv("PATH")));
    EXPECT_FALSE(Names(inherited, "KESTROVA_TEST_LEFT_OUT"));

    EXPECT_FALSE(Environment::StartProgram({"kestrova-no-such-program", "https://example.org"}));
    EXPECT_FALSE(Environment::StartProgram({}));
    // The environment belongs to the whole process and would carry over into later tests.
    for (const char* name :
         {"KESTROVA_TEST_KEPT", "KESTROVA_TEST_REPLACED", "KESTROVA_TEST_ADDED", "KESTROVA_TEST_LEFT_OUT"})
        unsetenv(name);
}

}  // namespace
