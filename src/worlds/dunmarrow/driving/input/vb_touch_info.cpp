/*
 * Answers objects that ask for their finger by searching the touch manager's `currentTouches`. A
 * claim picks a record with `FindRecord` and passes it to `Claim`, which gives it to the
 * interactable and, if asked, begins the touch. With multitouch off there are no records, so
 * position and finger ID come from the manager's own single-touch fields instead, and claims that
 * need a listed record return null.
 */
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"

using namespace Engine;

namespace DM::Interfaces::VBTouchInfo {
namespace {

using Managers::TouchManagerDM;

enum class Age { Oldest, Newest };

// The list runs from oldest to newest, so `Oldest` stops at the first match while `Newest` goes on
// and keeps the last one. The result is null when nothing passes or there is no manager. Entries
// are dereferenced unchecked, so the list must hold no null records.
template <class Test>
TouchRecord FindRecord(Age age, Test test) {
    TouchRecord found;
    if (!TouchManagerDM::Instance()) return found;
    for (const TouchRecord& record : TouchManagerDM::Instance()->currentTouches) {
        if (!test(*record)) continue;
        found = record;
        if (age == Age::Oldest) break;
    }
    return found;
}

// False when there is no manager, so a true result also means that `Instance()` may be
// dereferenced.
bool InSingleTouchMode() { return TouchManagerDM::Instance() && !TouchManagerDM::Instance()->allowMultitouch; }

bool IsFree(const TouchInfoDM& record) { return !record.isUsingTouch && record.HasPosition(); }

// A mirrored object has a negative x scale, which would make the reach negative and match nothing.
// A scale of -2 with a distance of 0.5 reaches 1.
float Reach(const Node& object, float distance) { return std::abs(object.GetTransform().LocalScale().x * distance); }

// With either side null nothing changes and no callback runs. The record is given before
// `OnTouchBegan`, so the handler runs with the claim already made.
TouchRecord Claim(TouchRecord record, Interactable interactable, bool callOnBegan) {
    if (!record || !interactable) return nullptr;
    record->GiveTo(interactable);
    if (callOnBegan) interactable->OnTouchBegan();
    return record;
}

}  // namespace

Interactable GetInteractable(const Node& object) {
    const Interactable above = object.GetComponentInParent<IInteractable>();
    return above ? above : object.GetComponentInChildren<IInteractable>();
}

TouchRecord GetCurrentInfo(Interactable interactable) {
    if (!interactable || InSingleTouchMode()) return nullptr;
    return FindRecord(Age::Oldest,
                      [&](const TouchInfoDM& record) { return record.interactableSelected == interactable; });
}

TouchRecord GetCurrentTouchInfo(const Node& object) { return GetCurrentInfo(object.GetComponent<IInteractable>()); }

Vec3 GetCurrentTouchPosition(Interactable interactable, bool inScreenPosition) {
    const TouchRecord record = GetCurrentInfo(interactable);
    // A missing record is acceptable only in single-touch mode, where the manager's active
    // position stands in. That mode does not check whether this interactable is the one being
    // held.
    if (!record && !(interactable && InSingleTouchMode())) {
        QY::Trace("Touch", "Couldn't retrieve position. Returning Vector3.Zero");
        return Vec3(0);
    }
    const Vec3 position = record ? record->touchPos : TouchManagerDM::Instance()->ActiveTouchPos();
    return inScreenPosition ? QY::Constants::Cam::Main()->WorldToScreen(position) : position;
}

Vec3 GetCurrentTouchPosition(const Node& object) {
    return GetCurrentTouchPosition(object.GetComponent<IInteractable>());
}

int GetCurrentTouchID(const Node& object) {
    const Interactable interactable = object.GetComponent<IInteractable>();
    if (interactable && InSingleTouchMode()) return TouchManagerDM::Instance()->CurrentSingleTouchID;
    if (const TouchRecord record = GetCurrentInfo(interactable)) return record->touchID;
    QY::Trace("Touch", "Object is not selected. Returning -1");
    return -1;
}

// Unlike `GetCurrentTouchID`, this gives -1 in single-touch mode too, and logs nothing.
int GetCurrentMultiTouchID(Interactable interactable) {
    const TouchRecord record = GetCurrentInfo(interactable);
    return record ? record->touchID : -1;
}

bool ForceTouchEnd(const Node& object, bool callOnTouchEnd) {
    const TouchRecord record = GetCurrentTouchInfo(object);
    if (record) record->ForceTouchEnd(callOnTouchEnd);
    return record != nullptr;
}

TouchRecord AssignTouchAccordingToDistance(const Node& object, float distanceToCheck, bool autocallOnTouchBegan,
                                           bool useTouchThatMovesCar) {
    return AssignInfo(object.GetComponent<IInteractable>(), object, distanceToCheck, autocallOnTouchBegan,
                      useTouchThatMovesCar);
}

TouchRecord AssignInfo(Interactable interactable, const Node& object, float distanceToCheck, bool autocallOnTouchBegan,
                       bool useTouchThatMovesCar) {
    const auto isNear = [&](const TouchInfoDM& record) {
        // The comparison is strict, so a reach of 0 matches no finger, not even one exactly on the
        // object.
        return IsFree(record) && (useTouchThatMovesCar || !record.isMovingCar) &&
               Distance(record.touchPos, object.GetTransform().Position()) < Reach(object, distanceToCheck);
    };
    return Claim(FindRecord(Age::Oldest, isNear), interactable, autocallOnTouchBegan);
}

TouchRecord AssignTouchAccordingToDistance(const Node& object, Vec3 positionToCheck, float distanceToCheck) {
    if (!TouchManagerDM::Instance()) return nullptr;
    const TouchRecord near = FindRecord(Age::Newest, [&](const TouchInfoDM& record) {
        // A finger that moves the car counts here as well, unlike in `AssignInfo`.
        return !record.isUsingTouch && Distance(record.touchPos, positionToCheck) < Reach(object, distanceToCheck);
    });
    // The fallback record is not added to `currentTouches` here, so the caller should keep the
    // returned pointer to reach it.
    return Claim(near ? near : std::make_shared<TouchInfoDM>(), object.GetComponent<IInteractable>(), true);
}

TouchRecord AssignTouchToNewInteractable(const Node& object, Interactable newInteractable, bool forceEndFirst) {
    // Fetched before the touch ends, because the lookup goes by the current holder. If the object
    // held no finger, `Claim` returns null and the new interactable hears nothing.
    const TouchRecord record = GetCurrentTouchInfo(object);
    if (record) record->ForceTouchEnd(forceEndFirst);
    return Claim(record, newInteractable, true);
}

TouchRecord AssignTouchToInteractableByID(const Node& object, int touchID) {
    // Goes by ID alone and does not ask whether the finger is free.
    const auto hasId = [&](const TouchInfoDM& record) { return record.touchID == touchID; };
    return Claim(FindRecord(Age::Newest, hasId), object.GetComponent<IInteractable>(), true);
}

TouchRecord AssignTouchComparingTouchToScreenPosition(const Node& object, float screenProportion,
                                                      bool isBiggerThanNumber, bool callOnBegan) {
    const auto isOnThatSide = [&](const TouchInfoDM& record) {
        if (!IsFree(record)) return false;
        // At a proportion of 0.5, a finger at 0.7 gives true and is claimed only with
        // `isBiggerThanNumber` set. One at exactly 0.5 counts as right.
        return (QY::Constants::Cam::Main()->WorldToViewport(record.touchPos).x >= screenProportion) ==
               isBiggerThanNumber;
    };
    return Claim(FindRecord(Age::Oldest, isOnThatSide), object.GetComponent<IInteractable>(), callOnBegan);
}

}  // namespace DM::Interfaces::VBTouchInfo
