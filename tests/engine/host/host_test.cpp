/*
 * Feeds made-up times, window sizes and an environment variable to the host's small helpers,
 * without opening a window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/host/frame_pacer.h"
#include "engine/host/letterbox.h"
#include "engine/host/rasteriser_threads.h"

using namespace Engine;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {20, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        // At 20 Hz that is 200 drawings of three frames, at 240 Hz 2400 drawings with a frame in
        // one of four.
        for (int i = 0; i < 10 * hertz; ++i) frames += pacer.FramesDue(1.0 / hertz);
        EXPECT_NEAR(frames, 600, 1.5) << hertz;
    }
}

TEST(FramePacer, JitterDoesNotStutterAndAStallIsNotMadeUp) {
    FramePacer pacer;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.FramesDue(1.0 / 60 + (i % 2 ? 0.002 : -0.002)), 1);
    // Ten seconds would be 600 frames; what the cap cuts off is dropped, not owed to the next
    // drawing.
    EXPECT_EQ(pacer.FramesDue(10), FramePacer::kMaxFramesPerDrawing);
    EXPECT_EQ(pacer.FramesDue(0), 0);
}

TEST(Letterbox, KeepsTheAspectAndMapsTheMouseIntoThePicture) {
    const Letterbox box = Letterbox::Fit({800, 800}, 2);
    EXPECT_EQ(box.picture.height, 400);
    // The picture is 400 high between bars of 200: y is 0.625 * 800 - 200 = 300 from its top, so
    // 100 from its bottom.
    EXPECT_EQ(box.ToScreen({0.25f, 0.625f}), Vec2(200, 100));
    EXPECT_EQ(box.ToScreen({0.5f, 0}), Vec2(400, 399));
}

TEST(RasteriserThreads, AreLimitedUnlessTheUserChoseHowMany) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, as setenv and unsetenv may invalidate the pointer.
    const std::string kept = before ? before : "";
    unsetenv("LP_NUM_THREADS");
    LimitRasteriserThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "4");
    setenv("LP_NUM_THREADS", "7", 1);
    LimitRasteriserThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    before ? setenv("LP_NUM_THREADS", kept.c_str(), 1) : unsetenv("LP_NUM_THREADS");
}
