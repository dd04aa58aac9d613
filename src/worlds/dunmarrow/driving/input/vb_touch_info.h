#pragma once

#include "worlds/dunmarrow/driving/input/touch_info_dm.h"

/// How a touchable object finds, claims and gives up its finger. Where an `object` is asked for, `*this` or a transform
/// will do: it stands for the interactable on that very scene object. Records are null when there is none.
namespace DM::Interfaces::VBTouchInfo {

using Interactable = Engine::Ref<IInteractable>;

/// On the object, else above it, else below it.
Interactable GetInteractable(const Engine::Node& object);

TouchRecord GetCurrentInfo(Interactable interactable);
inline TouchRecord GetTouchInfo(Interactable interactable) { return GetCurrentInfo(interactable); }
TouchRecord GetCurrentTouchInfo(const Engine::Node& object);

/// In the world unless `inScreenPosition`. Zero, with a line in the log, when it holds no finger.
Engine::Vec3 GetCurrentTouchPosition(Interactable interactable, bool inScreenPosition = false);
Engine::Vec3 GetCurrentTouchPosition(const Engine::Node& object);

/// -1 when it holds no finger.
int GetCurrentTouchID(const Engine::Node& object);
int GetCurrentMultiTouchID(Interactable interactable);

/// False when it held no finger.
bool ForceTouchEnd(const Engine::Node& object, bool callOnTouchEnd = true);

/// Claims the oldest free finger within `distanceToCheck`, times the object's x scale. Call it in every step, and a
/// finger that slides onto the object takes it.
TouchRecord AssignTouchAccordingToDistance(const Engine::Node& object, float distanceToCheck,
                                           bool autocallOnTouchBegan = true, bool useTouchThatMovesCar = false);
/// The same for an interactable that sits on another object.
TouchRecord AssignInfo(Interactable interactable, const Engine::Node& object, float distanceToCheck,
                       bool autocallOnTouchBegan, bool useTouchThatMovesCar);
/// The newest free finger near that point. With none there, the touch begins all the same, on a record of its own.
TouchRecord AssignTouchAccordingToDistance(const Engine::Node& object, Engine::Vec3 positionToCheck,
                                           float distanceToCheck);

/// Hands the object's finger on. With `forceEndFirst` the object hears that its touch has ended.
TouchRecord AssignTouchToNewInteractable(const Engine::Node& object, Interactable newInteractable, bool forceEndFirst);
TouchRecord AssignTouchToInteractableByID(const Engine::Node& object, int touchID);
/// Claims the oldest free finger to the right, or else to the left, of that share of the screen's width.
TouchRecord AssignTouchComparingTouchToScreenPosition(const Engine::Node& object, float screenProportion,
                                                      bool isBiggerThanNumber, bool callOnBegan);

}  // namespace DM::Interfaces::VBTouchInfo
