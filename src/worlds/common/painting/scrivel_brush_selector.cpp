/*
 * Links one brush record to its tool button and to the canvas. Init stores the canvas and hooks
 * the click; SelectBrush then makes the record the canvas's current brush and hands over its point
 * spacing and bottom menu. The new mark appears at once, while the old brush's mark goes only when
 * the canvas's Update notices the change of name. Colour changes arrive from the canvas through
 * SetBrushUIColor.
 */
#include "worlds/common/painting/scrivel_brush_selector.h"

#include "engine/text/utf8.h"
#include "worlds/common/painting/painting_analytics.h"
#include "worlds/common/painting/scrivel_controller.h"
#include "worlds/common/painting/scrivel_pattern_selector.h"

using namespace Engine;

namespace VBSCRIVEL {

void ScrivelBrushSelector::Describe(Type<ScrivelBrushSelector>& type) {
    using Self = ScrivelBrushSelector;
    type.Field("brushName", &Self::brushName);
    type.Field("brushType", &Self::brushType);
    type.Field("useBezier", &Self::useBezier);
    type.Field("minDistanceToDrawPoint", &Self::minDistanceToDrawPoint);
    type.Field("lineWidth", &Self::lineWidth);
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("objectToInstantiate", &Self::objectToInstantiate);
    type.Field("useColorForInstance", &Self::useColorForInstance);
    type.Field("rotateForInstance", &Self::rotateForInstance);
    type.Field("selectStampSpecial", &Self::selectStampSpecial);
    type.Field("brushSelectedSound", &Self::brushSelectedSound);
    type.Field("onScrivelSound", &Self::onScrivelSound);
    type.Field("uiParent", &Self::uiParent);
    type.Field("bottomMenu", &Self::bottomMenu);
    type.Field("button", &Self::button);
    type.Field("selectedFeedbackImage", &Self::selectedFeedbackImage);
    type.Field("imageToSetForSelectedBrushFeedback", &Self::imageToSetForSelectedBrushFeedback);
    type.Field("defaultColorImages", &Self::defaultColorImages);
    type.Field("darkerColorImage", &Self::darkerColorImage);
    type.Field("brighterColorImage", &Self::brighterColorImage);
}

void ScrivelBrushSelector::Init(ScrivelController& controller) {
    m_selector = &controller;
    // The handler captures this record's address, so moving the record, for example by growing the
    // vector that holds it, would leave the click pointing at the old place.
    if (button) button->onClick.Add(&controller, [this] { SelectBrush(); });
    ShowMark(false);
}

// Needs Init first, because m_selector is used without a check.
void ScrivelBrushSelector::SelectBrush(bool isPlayerInteraction) {
    m_selector->ShowBottomMenu(bottomMenu);
    m_selector->SetBrushSelector(*this);
    m_selector->minDistanceToDrawPoint = minDistanceToDrawPoint;
    ShowMark(true);
    // SetBrushSelector has just made frontOfToolsRectTransform the last sibling. Raising uiParent
    // after it puts the chosen tool last instead, if both share a parent.
    if (uiParent) uiParent->SetAsLastSibling();
    if (selectStampSpecial && m_selector->selectedStamp) m_selector->selectedStamp->Select();
    // A selection made by code, as in SetUpBrushes, stops here: no sound, no analytics event, and
    // the hint keeps running.
    if (!isPlayerInteraction) return;
    brushSelectedSound.Play();
    m_selector->StopHint();
    Analytics::SendEvent_ToolSelected(ToLower(brushName), "");
}

void ScrivelBrushSelector::SetBrushValues(Ref<LineRenderer> line, Ref<SpriteRenderer> sprite) {
    lineRenderer = line;
    objectToInstantiate = sprite;
}

void ScrivelBrushSelector::SetBrushUIColor(const ScrivelColorSelector& colorSelector) const {
    const auto tint = [](const Ref<Image>& image, Color color) {
        if (image) image->color = color;
    };
    tint(selectedFeedbackImage, colorSelector.darkerColor);
    tint(darkerColorImage, colorSelector.darkerColor);
    tint(brighterColorImage, colorSelector.brighterColor);
    for (const Ref<Image>& image : defaultColorImages) tint(image, colorSelector.color);
}

void ScrivelBrushSelector::ShowMiniature(AssetRef<Sprite> sprite) const {
    if (imageToSetForSelectedBrushFeedback) imageToSetForSelectedBrushFeedback->sprite = std::move(sprite);
}

void ScrivelBrushSelector::ShowMark(bool shown) const {
    if (selectedFeedbackImage) selectedFeedbackImage->SetActive(shown);
}

}  // namespace VBSCRIVEL
