/*
 * Turns a tap on a rocking icon into `OnIconTapped`, leaving what the choice means to its
 * listeners; `SetAllowed` can shut taps off for a while.
 */
#include "worlds/zephyro/menus_and_minigames/menus/select_starvane_on_tap.h"

#include "worlds/zephyro/menus_and_minigames/menus/menu_rocking.h"

using namespace Engine;

namespace ZEPHYRO {

void SelectStarvaneOnTap::Describe(Type<SelectStarvaneOnTap>& type) {
    using Self = SelectStarvaneOnTap;
    type.Field("data", &Self::data).Required();
    type.Field("OnIconTapped", &Self::OnIconTapped);
    type.Field("allowed", &Self::allowed);
    type.Operation("SetAllowed", &Self::SetAllowed);
    type.Operation("SetAllowedTrue", &Self::SetAllowedTrue);
}
ENGINE_REGISTER(SelectStarvaneOnTap);

void SelectStarvaneOnTap::OnEnable() {
    m_collider2d = GetComponent<Collider>();
    StartMenuRocking(GetTransform());
}

bool SelectStarvaneOnTap::OnTapOnObject(Vec3) {
    // While taps are off the icon keeps rocking, but the event is not raised.
    if (!allowed) return false;
    OnIconTapped.Invoke();
    return true;
}

}  // namespace ZEPHYRO
