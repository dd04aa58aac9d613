/*
 * Turns a tap on a menu button into a choice on the canvas: the selected brush receives the
 * button's models or width, the canvas remembers the button, and the highlight leaves the earlier
 * choice. Init fills in the references left unset and hooks up the click; Select calls it first,
 * so code may choose a button before its Start has run. The second component makes such a choice
 * by code, once, at the first click on its own button.
 */
#include "worlds/common/painting/scrivel_pattern_selector.h"

#include "engine/text/utf8.h"
#include "worlds/common/painting/painting_analytics.h"
#include "worlds/common/painting/scrivel_controller.h"

using namespace Engine;

namespace VBSCRIVEL {

void ScrivelPatternSelector::Describe(Type<ScrivelPatternSelector>& type) {
    using Self = ScrivelPatternSelector;
    type.Field("type", &Self::type);
    type.Field("isStamp", &Self::isStamp);
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("spriteRendToInstantiate", &Self::spriteRendToInstantiate);
    type.Field("eraserWidth", &Self::eraserWidth);
    type.Field("patternLineWidth", &Self::patternLineWidth);
    type.Field("selectionSound", &Self::selectionSound);
    type.Field("selectionSoundPitch", &Self::selectionSoundPitch);
    type.Field("useSpriteInRightMenuMiniature", &Self::useSpriteInRightMenuMiniature);
    type.Field("button", &Self::button);
    type.Field("menuParent", &Self::menuParent);
    type.Field("spriteForUI", &Self::spriteForUI);
    type.Field("selectedFeedbackRectTrans", &Self::selectedFeedbackRectTrans);
    // The lambda lets the default argument apply, so this operation counts as a tap, with its
    // sound and analytics.
    type.Operation("Select", [](Self& self) { self.Select(); });
}
ENGINE_REGISTER(ScrivelPatternSelector);

void ScrivelPatternSelector::Init() {
    // Only the first call goes on. Otherwise the click would be hooked up twice, and a Start that
    // follows an early Select would hide the mark again.
    if (std::exchange(m_init, true)) return;
    if (!button) button = GetComponent<Button>();
    if (!menuParent) menuParent = button->GetTransform().Parent();
    if (const Ref<Image> image = GetComponent<Image>(); image && !spriteForUI) spriteForUI = image->sprite;
    if (const Ref<Transform> first = GetTransform().Child(0); first && !selectedFeedbackRectTrans)
        selectedFeedbackRectTrans = RectTransform::Of(*first);
    button->onClick.Add(this, [this] { Select(); });
    ShowMark(false);
}

void ScrivelPatternSelector::Select(bool isPlayerInteraction) {
    Init();
    // Refused before anything has changed, so a wrong type leaves the canvas and the marks as they
    // were.
    if (type != BrushType::Pattern && type != BrushType::Eraser && type != BrushType::Tampon)
        return Log::Error("Not a valid type!");
    const Ref<ScrivelController> canvas = ScrivelController::Instance();
    if (!canvas) return Log::Error("No scrivel manager found!");

    if (isPlayerInteraction) AnswerTap(*canvas);
    GiveTo(canvas->selectedBrush);
    if (useSpriteInRightMenuMiniature && type != BrushType::Eraser) {
        for (const ScrivelBrushSelector& brush : canvas->brushes) {
            if (brush.brushType == type) brush.ShowMiniature(spriteForUI);
        }
    }
    ReplacePreviousChoice(*canvas);
    // Must come last: when the same button is chosen again, ReplacePreviousChoice has just hidden
    // its mark.
    ShowMark(true);
}

void ScrivelPatternSelector::AnswerTap(ScrivelController& canvas) const {
    if (type == BrushType::Pattern) Analytics::SendEvent_ColorSelected(ToLower(Name()), Analytics::kEventPrefix);
    if (type == BrushType::Tampon) Analytics::SendEvent_StickerSelected(ToLower(Name()), Analytics::kEventPrefix);
    selectionSound.Play()->SetPitch(selectionSoundPitch);
    canvas.StopHint();
}

// The type of the selected brush decides here, not that of this button. With no brush, the default
// case just sets the button's own line model back to width 1. A pattern brush takes the width and
// then falls through, to receive the models as a stamp brush does.
void ScrivelPatternSelector::GiveTo(ScrivelBrushSelector* brush) const {
    const auto setModelWidth = [this](float width) {
        if (!lineRenderer) return;
        lineRenderer->SetWidths(1, 1);
        lineRenderer->EditStyle().width = width;
    };
    switch (brush ? brush->brushType : BrushType::Background) {
        case BrushType::Pattern:
            brush->lineWidth = patternLineWidth;
            setModelWidth(patternLineWidth);
            [[fallthrough]];
        case BrushType::Tampon:
            return brush->SetBrushValues(lineRenderer, spriteRendToInstantiate);
        case BrushType::Eraser:
            if (brush->lineRenderer) brush->lineWidth = eraserWidth;
            return;
        default:
            return setModelWidth(1);
    }
}

void ScrivelPatternSelector::ReplacePreviousChoice(ScrivelController& canvas) {
    // Patterns and erasers have a slot each on the canvas, so the old choice is found there and
    // unmarked. For the rest the whole menu is unmarked, hidden buttons included.
    if (type != BrushType::Tampon) {
        Ref<ScrivelPatternSelector>& choice =
            type == BrushType::Pattern ? canvas.selectedPattern : canvas.selectedEraser;
        if (choice) choice->UnselectUIFeedback();
        choice = this;
        return;
    }
    for (const auto& other : menuParent->GetComponentsInChildren<ScrivelPatternSelector>(Inactive::Include))
        other->UnselectUIFeedback();
    canvas.selectedTampon = this;
    // A stamp fills both slots, a sticker only the one above.
    if (isStamp) canvas.selectedStamp = this;
    canvas.stampOrStickerNameForAnalytics = Name();
}

void ScrivelPatternSelector::ShowMark(bool shown) {
    if (selectedFeedbackRectTrans) selectedFeedbackRectTrans->SetActive(shown);
}

void SelectPatternOnFirstClickCorrector::Describe(Type<SelectPatternOnFirstClickCorrector>& type) {
    type.Field("selector", &SelectPatternOnFirstClickCorrector::selector).Required();
}
ENGINE_REGISTER(SelectPatternOnFirstClickCorrector);

void SelectPatternOnFirstClickCorrector::Start() {
    GetComponent<Button>()->onClick.Add(this, &SelectPatternOnFirstClickCorrector::SelectPattern);
}

void SelectPatternOnFirstClickCorrector::SelectPattern() {
    // Removing the listener first makes this happen once; later clicks leave the brush alone.
    GetComponent<Button>()->onClick.Remove(this, &SelectPatternOnFirstClickCorrector::SelectPattern);
    const Ref<ScrivelController> canvas = GetComponentInParent<ScrivelController>();
    // Set before Select, which hands the pattern to whichever brush is selected. Index 4 needs at
    // least five brushes.
    canvas->selectedBrush = &canvas->brushes.at(kPatternBrushIndex);
    canvas->selectedPattern = selector;
    selector->Select(false);
}

}  // namespace VBSCRIVEL
