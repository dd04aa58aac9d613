/*
 * Keeps one flag, m_buttonActive, and derives the sprites and colours of a front and a back image
 * from it. SetButtonStateSprites is the one place that changes the flag, and Start, SwitchState
 * and OnClicked all go through it. Hovering touches the front colour alone and leaves the flag as
 * it is.
 */
#include "hub/top_bar/button_two_states.h"

using namespace Engine;

void ButtonTwoStates::Describe(Type<ButtonTwoStates>& type) {
    using Self = ButtonTwoStates;
    type.Field("firstStateIsActive", &Self::firstStateIsActive);
    type.Field("addClickListener", &Self::addClickListener);
    type.Field("frontImage", &Self::frontImage);
    type.Field("switchFrontImage", &Self::switchFrontImage);
    type.Field("frontImageActive", &Self::frontImageActive);
    type.Field("frontImageInactive", &Self::frontImageInactive);
    type.Field("switchFrontColor", &Self::switchFrontColor);
    type.Field("frontColorActive", &Self::frontColorActive);
    type.Field("frontColorInactive", &Self::frontColorInactive);
    type.Field("backImageImage", &Self::backImageImage);
    type.Field("switchBackImage", &Self::switchBackImage);
    type.Field("backImageActive", &Self::backImageActive);
    type.Field("backImageInactive", &Self::backImageInactive);
    type.Field("switchBackColor", &Self::switchBackColor);
    type.Field("backColorActive", &Self::backColorActive);
    type.Field("backColorInactive", &Self::backColorInactive);
    type.Field("onHoverColor", &Self::onHoverColor);
    type.Field("OnActiveClicked", &Self::OnActiveClicked);
    type.Field("OnInactiveClicked", &Self::OnInactiveClicked);
    type.Operation("OnClicked", &Self::OnClicked);
    type.Operation("SwitchState", &Self::SwitchState);
    type.Operation("SetButtonStateSprites", &Self::SetButtonStateSprites);
}
ENGINE_REGISTER(ButtonTwoStates);

void ButtonTwoStates::Start() {
    SetButtonStateSprites(firstStateIsActive);
    // The Button must be on the same object. With addClickListener off, OnClicked has to be called
    // from elsewhere.
    if (addClickListener) GetComponent<Button>()->onClick.Add(this, &ButtonTwoStates::OnClicked);
}

void ButtonTwoStates::OnClicked() {
    (m_buttonActive ? OnActiveClicked : OnInactiveClicked).Invoke();
    // The switch comes after the event, so a listener still sees the old state. It also flips
    // whatever a listener has set: if one calls SetButtonStateSprites(true) on an inactive button,
    // the button ends up inactive.
    SwitchState();
}

void ButtonTwoStates::SetButtonStateSprites(bool active) {
    // This must come first, because FrontColor reads the flag.
    m_buttonActive = active;
    // An image that isn't assigned, or whose switch is off, keeps the look it has.
    if (frontImage && switchFrontImage) frontImage->sprite = active ? frontImageActive : frontImageInactive;
    if (frontImage && switchFrontColor) frontImage->color = FrontColor();
    if (backImageImage && switchBackImage) backImageImage->sprite = active ? backImageActive : backImageInactive;
    if (backImageImage && switchBackColor) backImageImage->color = active ? backColorActive : backColorInactive;
}

void ButtonTwoStates::OnPointerEnter(const PointerEvent&) {
    if (frontImage && !m_buttonActive) frontImage->color = onHoverColor;
}

void ButtonTwoStates::OnPointerExit(const PointerEvent&) {
    // The colour is worked out from the present state rather than remembered from the pointer's
    // entry, so it is right even after a click in between.
    if (frontImage) frontImage->color = FrontColor();
}
