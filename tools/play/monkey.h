#pragma once

#include <array>

#include "engine/input/input_feed.h"
#include "engine/math/random_generator.h"

namespace Play {

/// A toddler's two hands: taps, holds and drags anywhere, several at once. It presses no key, so it cannot quit.
class Monkey {
public:
    /// Its numbers are its own, so that it leaves the app's alone.
    explicit Monkey(uint64_t seed) : m_random(seed) {}

    /// Feeds one frame's worth of fingers.
    void Act();
    void LetGo();

private:
    struct Finger {
        int framesLeft = 0;  ///< 0 while it is up
        Engine::Vec2 position{0};
        Engine::Vec2 goal{0};
    };

    void Press(Engine::InputFeed::Pointer pointer, Finger& finger);
    Engine::Vec2 AnyPoint();

    Engine::RandomGenerator m_random;
    std::array<Finger, 4> m_fingers;
};

}  // namespace Play
