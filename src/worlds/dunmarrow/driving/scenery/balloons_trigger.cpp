/*
 * The first vehicle collider to enter starts a routine that sends the balloons off in list order,
 * waiting before each one, the first included. `triggerEntered` is not reset here, so the release
 * happens once.
 */
#include "worlds/dunmarrow/driving/scenery/balloons_trigger.h"

#include "engine/math/random.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/road/player_contact.h"

using namespace Engine;

namespace DM {

void BalloonsTrigger::Describe(Type<BalloonsTrigger>& type) {
    type.Field("timeToMove", &BalloonsTrigger::timeToMove);
    type.Field("tweenSpeed", &BalloonsTrigger::tweenSpeed);
    type.Field("targetXSumMinMaxPos", &BalloonsTrigger::targetXSumMinMaxPos);
    type.Field("targetYMinMaxPos", &BalloonsTrigger::targetYMinMaxPos);
    type.Field("balloons", &BalloonsTrigger::balloons);
}
ENGINE_REGISTER(BalloonsTrigger);

void BalloonsTrigger::OnTriggerEnter(Collider& other) {
    if (triggerEntered || !IsPartOfVehicle(other)) return;
    triggerEntered = true;
    if (balloons.empty()) balloons = GetTransform().Children();
    StartRoutine(Release());
}

Routine BalloonsTrigger::Release() {
    for (const Ref<Transform>& balloon : balloons) {
        co_await Seconds(timeToMove);
        // A balloon may vanish during the waits; its turn still takes its time.
        if (!balloon) continue;
        const Vec3 from = balloon->Position();
        // Sideways the range is added to the balloon's place, while the height is absolute: from x
        // = 50, a range of -2 to 2 ends between 48 and 52.
        const Vec3 to{from.x + Random::Range(targetXSumMinMaxPos), Random::Range(targetYMinMaxPos), from.z};
        QY::Tween::LaunchMove(balloon, to, tweenSpeed).Easing(Ease::InSine);
    }
}

}  // namespace DM
