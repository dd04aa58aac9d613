/*
 * Flips between two panels by moving both the same distance, so that they keep their spacing. A
 * tap goes through OnTapOnObject to SwitchMenu, which changes the selection flag first and derives
 * the icon, the return button and the slide's direction from it. A second flag blocks further
 * switches until the slide ends.
 */
#include "worlds/zephyro/menus_and_minigames/menus/two_menus_selection_controller_starvane.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {

void TwoMenusSelectionControllerStarvane::Describe(Type<TwoMenusSelectionControllerStarvane>& type) {
    using Self = TwoMenusSelectionControllerStarvane;
    type.Field("switcherButtonRend", &Self::switcherButtonRend);
    type.Field("onMainMenuIcon", &Self::onMainMenuIcon);
    type.Field("onMinigamesIcon", &Self::onMinigamesIcon);
    type.Field("mainMenuParent", &Self::mainMenuParent).Required();
    type.Field("minigamesMenuParent", &Self::minigamesMenuParent).Required();
    type.Field("onSwitchMenuSfx", &Self::onSwitchMenuSfx);
    type.Field("altButtonToReturnGO", &Self::altButtonToReturnGO);
    type.Operation("SwitchMenu", &Self::SwitchMenu);
}
ENGINE_REGISTER(TwoMenusSelectionControllerStarvane);

void TwoMenusSelectionControllerStarvane::Start() {
    allowTouch = true;
    m_mainMenuSelected = true;
    m_tweeningMenus = false;
    ShowIcon();
    m_jumper = GetComponent<ButtonJumpAnimation>();
    if (altButtonToReturnGO) altButtonToReturnGO->SetActive(false);
}

void TwoMenusSelectionControllerStarvane::ShowIcon() {
    if (switcherButtonRend) switcherButtonRend->sprite = m_mainMenuSelected ? onMainMenuIcon : onMinigamesIcon;
}

bool TwoMenusSelectionControllerStarvane::OnTapOnObject(Vec3) {
    SwitchMenu();
    return false;
}

void TwoMenusSelectionControllerStarvane::SwitchMenu() {
    // Targets are counted from the current positions, so a switch in mid-slide would leave the
    // panels off their places: one caught at y 12 on its way to 30 would return to -18 instead of
    // 0.
    if (m_tweeningMenus) return;
    m_tweeningMenus = true;
    m_mainMenuSelected = !m_mainMenuSelected;
    if (altButtonToReturnGO) altButtonToReturnGO->SetActive(!m_mainMenuSelected);
    if (m_jumper) m_jumper->DOPlaySequence();
    if (onSwitchMenuSfx) onSwitchMenuSfx.Play();
    ShowIcon();
    // With the main panel at 0 and the other at -30, the first switch adds 30 and gives 30 and 0;
    // the next subtracts 30 and restores both.
    const float shift = m_mainMenuSelected ? -kPanelShift : kPanelShift;
    Tweens::MoveLocalY(mainMenuParent, mainMenuParent->LocalPosition().y + shift, kSlideSeconds)
        .Easing(Ease::InOutSine);
    Tweens::MoveLocalY(minigamesMenuParent, minigamesMenuParent->LocalPosition().y + shift, kSlideSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this] { m_tweeningMenus = false; });
}

}  // namespace ZEPHYRO
