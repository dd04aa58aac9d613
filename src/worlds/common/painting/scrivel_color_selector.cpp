/*
 * Ties one palette colour to its button and tells the canvas when it is chosen. Init must run
 * before SelectColor has any effect.
 */
#include "worlds/common/painting/scrivel_color_selector.h"

#include "engine/text/utf8.h"
#include "worlds/common/painting/painting_analytics.h"
#include "worlds/common/painting/scrivel_controller.h"

using namespace Engine;

namespace VBSCRIVEL {

void ScrivelColorSelector::Describe(Type<ScrivelColorSelector>& type) {
    using Self = ScrivelColorSelector;
    type.Field("name", &Self::name);
    type.Field("button", &Self::button).Required();
    type.Field("assignColorFromImageColor", &Self::assignColorFromImageColor);
    type.Field("color", &Self::color);
    type.Field("darkerColor", &Self::darkerColor);
    type.Field("brighterColor", &Self::brighterColor);
    type.Field("selectedSoundPitch", &Self::selectedSoundPitch);
}

void ScrivelColorSelector::Init(ScrivelController& controller) {
    m_selector = &controller;
    button->onClick.Add(&controller, [this] { SelectColor(); });
    if (!assignColorFromImageColor) return;
    const Ref<Image> image = button->GetComponent<Image>();
    if (!image) return Log::Error("could not find color component auto assignation");
    // Replaces only the main colour; darkerColor and brighterColor keep the values set in the
    // record. If the button has no image, color stays as it was, but the click still works.
    color = image->color;
}

void ScrivelColorSelector::SelectColor(bool isPlayerInteraction) {
    if (!m_selector) return;
    // Must come before OnColorChanged, which reads the canvas's selectedColor to tint the brushes.
    m_selector->SetColorSelector(*this);
    m_selector->OnColorChanged();
    if (!isPlayerInteraction) return;
    m_selector->selectColorSound.Play()->SetPitch(selectedSoundPitch);
    m_selector->StopHint();
    Analytics::SendEvent_ColorSelected(ToLower(name), Analytics::kEventPrefix);
}

}  // namespace VBSCRIVEL
