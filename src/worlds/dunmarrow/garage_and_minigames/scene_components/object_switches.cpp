/*
 * The components act from their own life-cycle calls: one hides its object on enabling, one
 * switches a list on and then off, one deletes its object after a delay, and one does so on
 * waking.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/object_switches.h"

using namespace Engine;

namespace DM {

ENGINE_REGISTER(SetActiveIfOSDeviceDM);

void SetActiveIfOSDeviceDM::OnEnable() {
#ifndef __APPLE__
    // Runs at each enabling, so on other platforms an object that is switched on again is hidden
    // again.
    SetActive(false);
#endif
}

void EnableAndThenDisableSceneObjectOnStart::Describe(Type<EnableAndThenDisableSceneObjectOnStart>& type) {
    type.Field("objectsToEnableAndDisable", &EnableAndThenDisableSceneObjectOnStart::objectsToEnableAndDisable);
}
ENGINE_REGISTER(EnableAndThenDisableSceneObjectOnStart);

void EnableAndThenDisableSceneObjectOnStart::Update() {
    SetAllActive(false);
    // Removes just this component, so the list is switched off once and the objects may be shown
    // later.
    Destroy(this);
}

void EnableAndThenDisableSceneObjectOnStart::SetAllActive(bool active) {
    for (const Ref<SceneObject>& object : objectsToEnableAndDisable) {
        if (object) object->SetActive(active);
    }
}

void Deleteaftertime::Describe(Type<Deleteaftertime>& type) {
    type.Field("timer", &Deleteaftertime::timer);
    type.Operation("DeleteObject", &Deleteaftertime::DeleteObject);
}
ENGINE_REGISTER(Deleteaftertime);

void Deleteaftertime::Start() {
    CallAfter(timer, [this] { DeleteObject(); });
}

ENGINE_REGISTER(DestroyOnCreated);

}  // namespace DM
