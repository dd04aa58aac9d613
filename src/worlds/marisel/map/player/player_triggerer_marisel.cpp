/*
 * Turns the submarine's trigger contacts into calls on the creature found above the touched
 * collider, with the collider's layer choosing the call. A passive zone launches its animation at
 * once on entry, while an active zone shows the player's sign and starts a count, both ended on
 * leaving. The creature's activeAnimationLaunched flag blocks a new count on entry, and an exit
 * clears it.
 */
#include "worlds/marisel/map/player/player_triggerer_marisel.h"

#include "engine/physics/circle_collider.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"
#include "worlds/marisel/map/world/layers.h"

using namespace Engine;

namespace WX {
namespace {

namespace Layers = Constants::Layers;

bool IsSceneryLayer(int layer) {
    return layer == Layers::pasive_animation || layer == Layers::active_animation ||
           layer == Layers::active_animation_reset;
}

Ref<SkeletonAnimationBase> SceneryOf(const Collider& collider) {
    // The search takes in inactive objects, so a creature that is switched off is still found.
    const auto scenery = collider.GetComponentInParent<SkeletonAnimationBase>(Inactive::Include);
    if (!scenery) Log::Error("No creature above {}", collider.Path());
    return scenery;
}

}  // namespace

void PlayerTriggererMarisel::Describe(Type<PlayerTriggererMarisel>& type) {
    type.Field("CircleCollider", &PlayerTriggererMarisel::CircleCollider);
}
ENGINE_REGISTER(PlayerTriggererMarisel);

void PlayerTriggererMarisel::Wake() {
    if (!CircleCollider) CircleCollider = GetComponent<Engine::CircleCollider>();
}

void PlayerTriggererMarisel::OnTriggerEnter(Collider& other) {
    const int layer = other.Layer();
    // Reset zones act on leaving alone, so entering one does nothing.
    if (!IsSceneryLayer(layer) || layer == Layers::active_animation_reset) return;
    const auto scenery = SceneryOf(other);
    if (!scenery) return;
    if (layer == Layers::pasive_animation) return scenery->LaunchPasiveAnimation();
    const auto animation = Manager::PlayerControllerMarisel::Animation();
    // Without a player animation the count still starts, just with no sign shown.
    if (scenery->activeAnimationLaunched || (animation && animation->InSpectatorMode())) return;
    if (animation) animation->ShowEnteredActiveAnimationZone();
    scenery->StartCountingForPrimaryAnimation();
}

void PlayerTriggererMarisel::OnTriggerExit(Collider& other) {
    const int layer = other.Layer();
    if (layer != Layers::active_animation && layer != Layers::active_animation_reset) return;
    const auto scenery = SceneryOf(other);
    if (!scenery) return;
    if (layer == Layers::active_animation) {
        if (const auto animation = Manager::PlayerControllerMarisel::Animation()) {
            animation->HideEnteredActiveAnimationZone();
        }
        scenery->StopCountingForPrimaryAnimation();
        // With useSecondTriggerToExit the flag outlives this zone, so coming back in starts no new
        // count until a reset zone has been left.
        if (!scenery->useSecondTriggerToExit) scenery->activeAnimationLaunched = false;
        return;
    }
    if (scenery->useSecondTriggerToExit) {
        scenery->activeAnimationLaunched = false;
        scenery->ResetAnimationToFirstLoopIdle();
    }
}

}  // namespace WX
