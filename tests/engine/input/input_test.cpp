/*
 * Feeds in raw presses, moves, releases and keys and checks what the next frames show of them:
 * steady touch order and ids, and no press lost when several events arrive between two frames.
 */
#include "engine/input/input_feed.h"
#include "support/engine_test.h"

using namespace Engine;

class InputTest : public EngineTest {
protected:
    std::string NextFrame() {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) text += fmt::format("{}{} ", EnumName(touch.phase), touch.id);
        return text;
    }
};

TEST_F(InputTest, FingersKeepTheirOrderAndTakeTheLowestFreeId) {
    InputFeed::Press(70, {0, 0});
    InputFeed::Press(30, {5, 5});
    EXPECT_EQ(NextFrame(), "Began0 Began1 ");
    InputFeed::Release(70);
    InputFeed::Move(30, {8, 5});
    EXPECT_EQ(NextFrame(), "Ended0 Moved1 ");
    EXPECT_EQ(Input::FindTouch(1)->delta, Vec2(3, 0));
    // Finger 70 had id 0 and has gone, so 50 takes 0; it is still listed last, as the order
    // follows arrival.
    InputFeed::Press(50, {0, 0});
    EXPECT_EQ(NextFrame(), "Stationary1 Began0 ");
    runtime->SetFocused(false);
    EXPECT_EQ(NextFrame(), "Canceled1 Canceled0 ");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, ADoubleClickWithinOneFrameIsTwoWholeTouches) {
    for (int i = 0; i < 2; ++i) {
        InputFeed::Press(1, {0, 0});
        InputFeed::Release(1);
    }
    // The two clicks are spread over four frames, as a touch shows one phase a frame.
    for (const char* expected : {"Began0 ", "Ended0 ", "Began0 ", "Ended0 ", ""}) EXPECT_EQ(NextFrame(), expected);
}

TEST_F(InputTest, AKeyGoesDownForOneFrameHoweverShortThePress) {
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);
    InputFeed::PressKey(Key::Left);
    // Escape is already up again, yet shows as down and held for this one frame; Left stays held.
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape) && Input::KeyHeld(Key::Escape) && Input::KeyWentDown(Key::Left));
    Step();
    EXPECT_FALSE(Input::KeyHeld(Key::Escape) || Input::KeyWentDown(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
}
