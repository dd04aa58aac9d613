/*
 * A flag under a mutex holds threads back: `Await` sleeps until `Shown` clears the flag or the
 * stop token fires.
 */
#include "engine/core/first_picture.h"

#include <condition_variable>
#include <mutex>

namespace Engine::FirstPicture {
namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable_any opened;
    bool held = false;
};

Gate& TheGate() {
    static Gate gate;
    return gate;
}

}  // namespace

void HoldBackWork() {
    Gate& gate = TheGate();
    const std::lock_guard lock(gate.mutex);
    gate.held = true;
}

void Shown() {
    Gate& gate = TheGate();
    {
        const std::lock_guard lock(gate.mutex);
        // With nothing held there is nobody to wake, so a second call ends here.
        if (!gate.held) return;
        gate.held = false;
    }
    gate.opened.notify_all();
}

void Await(std::stop_token stop) {
    Gate& gate = TheGate();
    std::unique_lock lock(gate.mutex);
    // A call made after `Shown` finds the flag clear and returns at once.
    gate.opened.wait(lock, stop, [&] { return !gate.held; });
}

bool Awaited() {
    Gate& gate = TheGate();
    const std::lock_guard lock(gate.mutex);
    return gate.held;
}

}  // namespace Engine::FirstPicture
