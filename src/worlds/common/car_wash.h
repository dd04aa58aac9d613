#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "framework/sound/sound_handle.h"

namespace Engine {
class Transform;
}

/// What the car washes of the worlds do alike: soap bubbles laid over a vehicle and washed off it, and a shower head
/// that the finger steers.
namespace Common::CarWash {

/// Offers places for bubbles over the box from `start` to `end`: columns and rows at random steps within `stepXRange`
/// and `stepYRange`, where `isOnBody` says the vehicle is, each moved sideways at random by up to `scatter`. Stops at
/// the first place that `place` refuses; gives how many it took.
int SweepBubbles(Engine::Vec2 start, Engine::Vec2 end, Engine::Vec2 stepXRange, Engine::Vec2 stepYRange, float scatter,
                 const std::function<bool(Engine::Vec2)>& isOnBody, const std::function<bool(Engine::Vec3)>& place);

/// A washed bubble shrinks and sinks, at these speeds in units a second.
void MeltBubble(Engine::Transform& bubble, float shrinkSpeed, float sinkSpeed, float seconds);

/// How a shower's head follows the finger, hanging from an anchor.
struct ShowerHead {
    float reach = 0;         ///< of the head from the anchor
    float speed = 1;         ///< units a second
    bool reachIn3D = false;  ///< the finger's distance from the anchor counts its depth too

    /// The finger at the head's depth, or the nearest point that the arm reaches in the finger's direction.
    Engine::Vec3 Target(Engine::Vec3 anchor, Engine::Vec2 finger) const;
    /// One frame's way towards that target.
    Engine::Vec3 Step(Engine::Vec3 head, Engine::Vec3 target) const;
    /// The head's turn about z, in degrees: it hangs down, and points from the anchor to the finger.
    static float Turn(Engine::Vec2 anchor, Engine::Vec2 finger);
};

/// The shower's loop glides to its sound while water falls, a little higher, and to silence when it stops.
void TuneShowerSound(const LoopSoundRef& loop, bool raining);

}  // namespace Common::CarWash
