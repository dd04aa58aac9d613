/*
 * Two threads wait in FirstPicture::Await, and each is let go in its own way: one by a stop
 * request, the other by Shown.
 */
#include "engine/core/first_picture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

TEST(FirstPicture, HeldWorkWaitsUntilThePictureIsShownOrItsThreadIsStopped) {
    FirstPicture::Await();  // nothing is held back unless the program asks

    FirstPicture::HoldBackWork();
    std::atomic<int> gone = 0;
    std::jthread shown([&] {
        FirstPicture::Await();
        ++gone;
    });
    std::jthread stopped([&](std::stop_token stop) {
        FirstPicture::Await(stop);
        ++gone;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(gone, 0);

    stopped.request_stop();
    // Joining first makes sure that the thread has counted itself before the count is read.
    stopped.join();
    EXPECT_EQ(gone, 1);

    FirstPicture::Shown();
    shown.join();
    EXPECT_EQ(gone, 2);
    FirstPicture::Await();
}
