/*
 * Passes a finger's record between holders, keeping its id and position.
 */
#include "worlds/dunmarrow/driving/input/touch_info_dm.h"

using namespace Engine;

namespace DM {

void TouchInfoDM::ForceTouchEnd(bool callOnTouchEnded) {
    if (!isUsingTouch || !interactableSelected) return;
    // Cleared before the holder is told, so that a second `ForceTouchEnd` from within
    // `OnTouchEnded` returns at once.
    isUsingTouch = false;
    if (callOnTouchEnded && interactableTransform) interactableSelected->OnTouchEnded();
    touchCol = nullptr;
    interactableSelected = nullptr;
}

void TouchInfoDM::GiveTo(Ref<Interfaces::IInteractable> holder) {
    interactableSelected = holder;
    interactableTransform = holder.As<Component>()->GetTransform();
    isUsingTouch = true;
}

}  // namespace DM
