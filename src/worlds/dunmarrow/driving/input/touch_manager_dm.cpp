/*
 * Turns the fingers on the screen into calls on the objects beneath them. `Update` reads the input
 * each frame and either follows a single finger or, with `allowMultitouch`, keeps records of
 * several; `FixedUpdate` then serves the holders of those records in the physics steps.
 * `usingTouch` marks the finger ids in use and `currentTouches` lists the records, oldest first.
 * `SelectAt` leaves the object it finds in `currentInteractableSelected`, which `Hold` reads, so a
 * successful `SelectAt` must come first. `zPosition` carries the depth of the object last taken
 * into later finger positions.
 */
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/constants.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/component_utility.h"
#include "worlds/dunmarrow/driving/input/desactivate_interactable_on_screen_limits.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"

using namespace Engine;

namespace DM::Managers {
namespace {

using Interfaces::IInteractable;

Ref<IInteractable> InteractableOf(const Collider& collider, bool checkChildrenAndParent) {
    return checkChildrenAndParent ? Interfaces::VBTouchInfo::GetInteractable(collider)
                                  : collider.GetComponent<IInteractable>();
}

// Reads the transform and the position, so the record must have both by now. An object without
// limits is in scope everywhere.
bool IsOutOfScope(const TouchInfoDM& record) {
    const auto limits = QY::Functions::ComponentUtility::GetComponentInAll<DesactivateInteractableOnScreenLimits>(
        *record.interactableTransform);
    return limits && limits->IsOutsideScope(record.touchPos);
}

/// One object's fault must not keep the other fingers from being served.
void Tell(Ref<IInteractable> holder, void (IInteractable::*message)()) {
    Guarded(holder.GetHandle(), [&] { (*holder.*message)(); });
}

}  // namespace

void TouchManagerDM::Describe(Type<TouchManagerDM>& type) {
    type.Field("allowTouch", &TouchManagerDM::allowTouch);
    type.Field("allowMultitouch", &TouchManagerDM::allowMultitouch);
    type.Field("interactableObjectsLayer", &TouchManagerDM::interactableObjectsLayer);
    type.Field("allowToTakeObjects", &TouchManagerDM::allowToTakeObjects);
}
ENGINE_REGISTER(TouchManagerDM);

void TouchManagerDM::OnCreated() { Scenes::OnOpened().Add(this, &TouchManagerDM::NewLevelLoaded); }

void TouchManagerDM::Start() { lastAllowMultiTouch = allowMultitouch; }

void TouchManagerDM::Update() {
    if (const auto scenes = QY::ScenesManager::Instance(); scenes && scenes->IsLoadingScene()) return;
    const std::span<const Touch> touches = Input::Touches();
    if (!allowTouch || touches.empty()) return currentTouches.clear();
    // A change of mode starts from nothing. Fingers already down then come back as free records in
    // multitouch, while single touch waits for a new one to come down.
    if (allowMultitouch != lastAllowMultiTouch) {
        ReleaseSingleTouch();
        usingTouch.reset();
        currentTouches.clear();
    }
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    if (!camera) return;

    lastAllowMultiTouch = allowMultitouch;
    touchStates.assign(touches.begin(), touches.end());
    for (const Touch& touch : touches) {
        if (touch.id >= kMaxFingers) continue;
        if (!allowMultitouch) {
            FollowSingleTouch(touch, *camera);
            continue;
        }
        // A new finger is marked here first, so `AdoptIfUnknown` passes it over and it keeps the
        // object it has taken.
        if (touch.phase == TouchPhase::Began) BeginTouch(touch.id, WorldPoint(touch, *camera));
        AdoptIfUnknown(touch);
        if (!KeepUpRecord(touch, *camera)) return;
    }
}

void TouchManagerDM::FixedUpdate() {
    if (currentTouches.size() == lastCurrentTouches) {
        // An index checked against the size on each pass stays valid if a holder changes the list
        // from its callback, where an iterator might not.
        for (size_t i = 0; i < currentTouches.size(); ++i) {
            const TouchInfoDM& record = *currentTouches[i];
            if (record.isUsingTouch && record.interactableSelected && record.interactableTransform) {
                Tell(record.interactableSelected, &IInteractable::OnTouchFixedUpdate);
            }
        }
    }
    while (usingTouch.none() && !currentTouches.empty()) {
        // The copied pointer keeps the record alive while its holder is told. The erase stands
        // outside `Guarded`, so the loop moves on even if the holder fails.
        const TouchRecord leftOver = currentTouches.back();
        Guarded(*this, [&] { leftOver->ForceTouchEnd(); });
        std::erase(currentTouches, leftOver);
    }
    lastCurrentTouches = currentTouches.size();
}

Vec3 TouchManagerDM::WorldPoint(const Touch& touch, const Camera& camera) const {
    return WithZ(camera.ScreenToPlane(touch.position), zPosition);
}

// A null return means that there is nothing to take. `currentInteractableSelected` may then still
// name an earlier object or one that refuses touches, so callers go by the return value.
Ref<Collider> TouchManagerDM::SelectAt(Vec3 point, Ref<Transform>& reachedBy) {
    const Colliders collidersTouched = Physics::OverlapPointAll(point, interactableObjectsLayer);
    if (collidersTouched.empty()) return nullptr;
    currentInteractableSelected = GetIInteractableFromColliders(collidersTouched, reachedBy, true);
    const bool accepts = currentInteractableSelected && currentInteractableSelected->IsInteractable();
    return accepts ? collidersTouched.front() : nullptr;
}

void TouchManagerDM::Hold(int finger) {
    isUsingTool = true;
    CurrentSingleTouchID = finger;
    Tell(currentInteractableSelected, &IInteractable::OnTouchBegan);
}

void TouchManagerDM::ReleaseSingleTouch() {
    isUsingTool = false;
    CurrentSingleTouchID = -1;
    currentInteractableSelected = nullptr;
}

void TouchManagerDM::FollowSingleTouch(const Touch& touch, const Camera& camera) {
    if (!isUsingTool && touch.phase == TouchPhase::Began) BeginSingleTouch(touch.id, WorldPoint(touch, camera));
    // A finger that has just taken an object passes this test and gets its position in the same
    // frame; others are ignored until it is lifted.
    if (!isUsingTool || touch.id != CurrentSingleTouchID) return;
    if (touch.IsOver()) return ReleaseSingleTouch();
    activeTouchPosition = WorldPoint(touch, camera);
}

void TouchManagerDM::BeginSingleTouch(int finger, Vec3 point) {
    Ref<Transform> reachedBy;
    const Ref<Collider> touched = SelectAt(point, reachedBy);
    if (!touched) return;
    zPosition = touched->GetTransform().Position().z;
    Hold(finger);
}

void TouchManagerDM::BeginTouch(int finger, Vec3 point) {
    usingTouch.set(finger);
    const TouchRecord record = AssignTouchInfoToInteractable(finger);
    record->touchPos = point;
    Ref<Transform> reachedBy;
    const Ref<Collider> touched = SelectAt(point, reachedBy);
    if (!touched) return currentTouches.push_back(record);

    const bool alreadyHeld =
        std::ranges::any_of(currentTouches, [&](const TouchRecord& other) { return other->touchCol == touched; });
    if (!alreadyHeld) currentTouches.push_back(record);
    record->GiveTo(currentInteractableSelected);
    // This must follow `GiveTo`, which sets the holder's own transform; the collider that led to
    // it may sit on another object.
    record->interactableTransform = reachedBy;
    record->touchCol = touched;
    record->touchPos.z = touched->GetTransform().Position().z;
    if (!allowToTakeObjects && currentInteractableSelected->IsLooseProp()) return;

    zPosition = record->touchPos.z;
    // A finger near the sides gives the object up. The record is overwritten in place, so the
    // entry already in the list turns free but keeps its id and position.
    if (IsOutOfScope(*record)) {
        *record = {.touchID = finger, .touchPos = record->touchPos};
    } else {
        Hold(finger);
    }
}

// Serves a finger whose start was not seen, such as one that came down while a scene was loading.
// It gets a free record, even over an object, and `KeepUpRecord` fills in its position.
void TouchManagerDM::AdoptIfUnknown(const Touch& touch) {
    if (usingTouch[touch.id] || std::ranges::count(currentTouches, touch.id, &TouchInfoDM::touchID) > 0) return;
    usingTouch.set(touch.id);
    currentTouches.push_back(AssignTouchInfoToInteractable(touch.id));
}

bool TouchManagerDM::KeepUpRecord(const Touch& touch, const Camera& camera) {
    if (currentTouches.empty()) ReleaseSingleTouch();
    const auto found = std::ranges::find(currentTouches, touch.id, &TouchInfoDM::touchID);
    if (!usingTouch[touch.id] || found == currentTouches.end()) return true;

    const TouchRecord record = *found;
    record->touchPos = WorldPoint(touch, camera);
    // With 3 records for 2 fingers, the newest record goes and `Update` leaves the rest for the
    // next frame.
    if (touchStates.size() < currentTouches.size()) {
        currentTouches.pop_back();
        return false;
    }
    if (touch.IsOver()) {
        if (record->interactableSelected && record->interactableTransform) {
            Tell(record->interactableSelected, &IInteractable::OnTouchEnded);
        }
        std::erase(currentTouches, record);
        usingTouch.reset(touch.id);
    }
    return true;
}

Ref<IInteractable> TouchManagerDM::GetIInteractableFromColliders(const Colliders& colliders, Ref<Transform>& transform,
                                                                 bool checkChildrenAndParent) {
    Ref<IInteractable> found;
    // The first object that accepts touches wins. If none does, the last collider decides: a
    // refusing object followed by a bare collider gives null.
    for (const Ref<Collider>& collider : colliders) {
        found = InteractableOf(*collider, checkChildrenAndParent);
        transform = collider->GetTransform();
        if (found && found->IsInteractable()) break;
    }
    if (!found) transform = nullptr;
    return found;
}

Ref<IInteractable> TouchManagerDM::GetIInteractableFromColliders(const Colliders& colliders,
                                                                 bool checkChildrenAndParent) {
    for (const Ref<Collider>& collider : colliders) {
        // Unlike the overload above, this takes the first object found without asking whether it
        // accepts touches.
        if (const Ref<IInteractable> found = InteractableOf(*collider, checkChildrenAndParent)) return found;
    }
    return nullptr;
}

Ref<IInteractable> TouchManagerDM::GetIInteractableFromCollider(const Collider& collider) {
    const Ref<IInteractable> found = InteractableOf(collider, true);
    if (!found) {
        Log::Warning(
            "Attention, added a touch for a not interactable object. Please check the layerMask to avoid unwanted "
            "collisions");
    }
    return found;
}

TouchRecord TouchManagerDM::AssignTouchInfoToInteractable(int touchID) {
    return std::make_shared<TouchInfoDM>(TouchInfoDM{.touchID = touchID});
}

}  // namespace DM::Managers
