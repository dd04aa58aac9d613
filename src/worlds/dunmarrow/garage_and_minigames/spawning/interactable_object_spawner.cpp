/*
 * Answers a touch on a box by creating an object at the finger and passing the touch on to it. The
 * minigame, if there is one, can refuse the taking, hears which object was taken and decides
 * whether the box may be used again. A disappearing box goes through a chain of tweens, with
 * isInteractable false from the touch until EnableObject sets it.
 */
#include "worlds/dunmarrow/garage_and_minigames/spawning/interactable_object_spawner.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/spawned_object.h"

using namespace Engine;

namespace DM {
namespace {

namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void InteractableObjectSpawner::Describe(Type<InteractableObjectSpawner>& type) {
    using Self = InteractableObjectSpawner;
    type.Field("spawnedObject", &Self::spawnedObject).Required();
    type.Field("spawnedObjectsParent", &Self::spawnedObjectsParent);
    type.Field("giveRandomRotationToSpawnedObject", &Self::giveRandomRotationToSpawnedObject);
    type.Field("soundsWhenSpawning", &Self::soundsWhenSpawning);
    type.Field("makeDisappearWhenClicked", &Self::makeDisappearWhenClicked);
    type.Field("timeToReapear", &Self::timeToReapear);
    type.Field("logObjectTaken", &Self::logObjectTaken);
    type.Field("nameOfObject", &Self::nameOfObject);
    type.Field("nameOfScene", &Self::nameOfScene);
    type.Field("minigame", &Self::minigame);
    type.Field("allowSpawner", &Self::allowSpawner);
}
ENGINE_REGISTER(InteractableObjectSpawner);

void InteractableObjectSpawner::Start() {
    // With no minigame set or found above, nothing but isInteractable limits the taking.
    if (!minigame) minigame = GetComponentInParent<ISpawningMinigame>();
    if (!GetComponentInChildren<Collider>()) Log::Error("No collider2D detected in {}", Name());
}

void InteractableObjectSpawner::OnTouchBegan() {
    if (!isInteractable || (minigame && !minigame->AllowsTaking())) return;
    // Spawn looks up the finger by this box, so it comes before the touch is handed to the new
    // object below.
    const Ref<SceneObject> taken = Spawn();
    if (!soundsWhenSpawning.empty()) Random::Pick(soundsWhenSpawning).Play();
    if (logObjectTaken && !nameOfScene.empty() && !nameOfObject.empty()) {
        Managers::GaManagerDunmarrow::LogSelectedObject(nameOfScene, nameOfObject);
    }
    if (minigame) minigame->OnObjectTaken(*taken);
    if (makeDisappearWhenClicked) Disappear();
    if (const auto holder = VBTouchInfo::GetInteractable(*taken)) {
        VBTouchInfo::AssignTouchToNewInteractable(*this, holder, true);
    }
}

Ref<SceneObject> InteractableObjectSpawner::Spawn() {
    const Vec3 finger = VBTouchInfo::GetCurrentTouchPosition(*this);
    const Ref<SceneObject> taken = Instantiate(spawnedObject, {.parent = spawnedObjectsParent, .position = finger});
    // SpawnedObject::IsOwnBox needs this link to recognise the box that the object came from.
    if (const auto spawned = taken->GetComponent<SpawnedObject>()) spawned->spawner = this;
    if (giveRandomRotationToSpawnedObject) taken->GetTransform().Rotate({0, 0, Random::Range(0.f, 360.f)});
    return taken;
}

void InteractableObjectSpawner::Disappear() {
    // Cleared before the fade, so the box refuses touches while it is still visible. With the
    // default wait it can be used again after 0.5 + 3 + 0.5 = 4 seconds.
    isInteractable = false;
    const auto reappear = [this] {
        QY::Tween::LaunchAlpha(this, 1, kFadeSeconds)
            .Delay(timeToReapear)
            .Then(this, &InteractableObjectSpawner::EnableObject);
    };
    QY::Tween::LaunchAlpha(this, 0, kFadeSeconds).Then(this, reappear);
}

// When the minigame refuses, the box is visible but takes no touches, and nothing here asks again:
// EnableObject has to be called later.
void InteractableObjectSpawner::EnableObject() {
    if (!minigame || minigame->AllowsReappearing()) isInteractable = true;
}

}  // namespace DM
