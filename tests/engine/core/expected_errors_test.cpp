#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/core/log.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class ExpectedErrors : public EngineTest {
protected:
    /// The failures that `ExpectErrors` reports of the errors logged, which are its to judge and not this test's.
    std::vector<std::string> FailuresOf(std::initializer_list<std::string_view> logged,
                                        std::initializer_list<ExpectedError> expected) {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            for (const std::string_view error : logged) Log::Error("{}", error);
            ExpectErrors(expected);
        }
        std::vector<std::string> failures;
        for (int i = 0; i < results.size(); ++i) failures.emplace_back(results.GetTestPartResult(i).message());
        return failures;
    }
};

// A failure that logs its error on every frame, or once for each of its callers, is a fault of its own.
TEST_F(ExpectedErrors, EachTextNamesAsManyErrorsAsItExpects) {
    const struct {
        std::initializer_list<std::string_view> logged;
        std::initializer_list<ExpectedError> expected;
        const char* failure;  ///< a part of the one failure reported, or none
    } cases[] = {
        {{"no clip 9"}, {"no clip"}, nullptr},
        {{"no clip 9", "no clip 9"}, {"no clip"}, "errors that hold \"no clip\""},
        {{"no clip 9", "no clip 9"}, {{"no clip", 2}}, nullptr},
        {{"no clip 9"}, {{"no clip", 2}}, "errors that hold \"no clip\""},
        {{"no clip 9", "no skin"}, {"no clip", "no skin"}, nullptr},
        {{"no clip 9", "no skin"}, {"no clip"}, "unexpected error: no skin"},
        {{}, {"no clip"}, "errors that hold \"no clip\""},
    };
    for (const auto& [logged, expected, failure] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector(logged)));
        const std::vector<std::string> failures = FailuresOf(logged, expected);
        if (!failure) {
            EXPECT_THAT(failures, testing::IsEmpty());
        } else {
            EXPECT_THAT(failures, testing::ElementsAre(testing::HasSubstr(failure)));
        }
    }
}

}  // namespace
