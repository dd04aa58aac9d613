/*
 * Holds the arithmetic of a car wash, with no state between calls: the callers keep the bubbles,
 * the head and the sound loop. A shower is steered by passing the result of Target to Step and
 * adding the returned offset to the head, while Turn gives its angle separately.
 */
#include "worlds/common/car_wash.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "framework/sound/sm_loop_sound.h"

using namespace Engine;

namespace Common::CarWash {
namespace {

constexpr float kSmallestScale = 0.001f;
constexpr float kHeadDepth = -0.2f;  ///< a little in front of the scene, so that the head slows down at the end
constexpr float kHangingTurn = 90;   ///< degrees from the arm's direction to the head's
constexpr float kRainingPitch = 1.1f;
constexpr float kSoundGlideSeconds = 0.5f;

}  // namespace

int SweepBubbles(Vec2 start, Vec2 end, Vec2 stepXRange, Vec2 stepYRange, float scatter,
                 const std::function<bool(Vec2)>& isOnBody, const std::function<bool(Vec3)>& place) {
    int taken = 0;
    // Both step ranges must be above zero, or the sweep would not advance.
    for (float x = start.x; x < end.x; x += Random::Range(stepXRange)) {
        for (float y = start.y; y < end.y; y += Random::Range(stepYRange)) {
            if (!isOnBody({x, y})) continue;
            // The body test uses the unscattered point, so a bubble near an edge may land slightly
            // off the body.
            if (!place({x + Random::Range(-scatter, scatter), y, 0})) return taken;
            ++taken;
        }
    }
    return taken;
}

void MeltBubble(Transform& bubble, float shrinkSpeed, float sinkSpeed, float seconds) {
    const Vec3 scale = bubble.LocalScale();
    // The floor keeps the scale from reaching zero or turning negative. At 0.5 with a shrink speed
    // of 2, a 0.1 s frame gives 0.3.
    bubble.SetLocalScale({std::max(scale.x - shrinkSpeed * seconds, kSmallestScale),
                          std::max(scale.y - shrinkSpeed * seconds, kSmallestScale), scale.z});
    bubble.Move({0, -sinkSpeed * seconds, 0});
}

Vec3 ShowerHead::Target(Vec3 anchor, Vec2 finger) const {
    const Vec3 touch{finger, kHeadDepth};
    const float distance = reachIn3D ? Distance(touch, anchor) : Distance(finger, Vec2(anchor));
    if (distance <= reach) return touch;
    // With the anchor at (0, 0), a reach of 2 and the finger at (3, 4), the distance is 5 and the
    // head goes to (1.2, 1.6).
    return {Vec2(anchor) + Normalized(finger - Vec2(anchor)) * reach, kHeadDepth};
}

Vec3 ShowerHead::Step(Vec3 head, Vec3 target) const {
    const Vec3 way = target - head;
    const float length = Length(way);
    return length > 0 ? way / length * speed * Time::Delta() : Vec3(0);
}

float ShowerHead::Turn(Vec2 anchor, Vec2 finger) {
    const Vec2 aim = finger - anchor;
    // A finger straight below the anchor gives -90 + 90 = 0, the head's unturned pose.
    return std::atan2(aim.y, aim.x) * kRadiansToDegrees + kHangingTurn;
}

void TuneShowerSound(const LoopSoundRef& loop, bool raining) {
    if (loop) loop->SetTargetValues(raining ? 1 : 0, raining ? kRainingPitch : 1, kSoundGlideSeconds);
}

}  // namespace Common::CarWash
