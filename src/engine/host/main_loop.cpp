/*
 * Unless paused, a pass pumps the window's events, asks the pacer how many frames the elapsed time
 * is worth, steps the runtime that often and presents once.
 */
#include "engine/host/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/start_trace.h"
#include "engine/host/window.h"

namespace Engine {

void RunMainLoop(Window& window, Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;

    FramePacer pacer;
    // The first frame is due at once: until it is drawn the window shows nothing.
    Clock::time_point previous = Clock::now() - std::chrono::duration_cast<Clock::duration>(Duration(Time::kStep));
    for (window.PumpEvents(runtime); !runtime.QuitRequested(); window.PumpEvents(runtime)) {
        if (runtime.IsPaused()) {
            Window::WaitForEvent();
            // Time spent waiting is dropped here, or waking would run a burst of up to four
            // frames.
            previous = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const int frames = pacer.FramesDue(Duration(now - std::exchange(previous, now)).count());
        if (frames == 0) {
            std::this_thread::sleep_for(Duration(pacer.SecondsToNextFrame()));
            continue;
        }
        // A pass 50 ms after the last, with nothing owed before, runs two frames and leaves one
        // owed.
        for (int frame = 1; frame <= frames && !runtime.QuitRequested(); ++frame) runtime.Step(frame == frames);
        StartTrace::Mark("first frame stepped");
        window.Present();
    }
}

}  // namespace Engine
