/*
 * Holds what controls share: it counts presses, notes hovering and shows the resulting state as a
 * tint or a sprite on the target graphic. Wake finds the target, OnEnable starts in the present
 * state without a fade, and LateUpdate works out the state anew, so no change of lock or selection
 * has to be announced.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine {

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal);
    type.Field("highlighted", &ColorBlock::highlighted);
    type.Field("pressed", &ColorBlock::pressed);
    type.Field("selected", &ColorBlock::selected);
    type.Field("disabled", &ColorBlock::disabled);
    type.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Type<SpriteState>& type) {
    type.Field("highlighted", &SpriteState::highlighted);
    type.Field("pressed", &SpriteState::pressed);
    type.Field("selected", &SpriteState::selected);
    type.Field("disabled", &SpriteState::disabled);
}

void Control::Describe(Type<Control>& type) {
    type.Base<UiElement>();
    type.Field("interactable", &Control::interactable);
    type.Field("targetGraphic", &Control::targetGraphic);
    type.Field("colors", &Control::colors);
    type.Field("tints", &Control::tints);
    type.Field("spriteState", &Control::spriteState);
    type.Operation("SetInteractable", [](Control& self, bool on) { self.interactable = on; });
    type.Operation("Select", &Control::Select);
}

// Asks the groups at each call, so a change to a group above takes effect at once.
bool Control::IsInteractable() const { return interactable && CanvasGroup::EffectOn(Owner()).interactable; }

Ref<Control> Control::FindNeighbour(Vec2 direction) const {
    const Vec2 from = GetRectTransform().ScreenRect().Center();
    Ref<Control> best;
    // Starting from the tolerance leaves out controls straight to the side or behind, whose score
    // is zero or negative.
    float bestScore = kVectorTolerance;
    for (const Ref<Control>& other : FindComponents<Control>()) {
        if (other == this || !other->Enabled() || !other->IsInteractable()) continue;
        const Vec2 offset = other->GetRectTransform().ScreenRect().Center() - from;
        // Looking up, a control at (0, 100) scores 0.01 and one at (100, 100) only 0.005. The
        // floor of 1 avoids a division by zero when the centres coincide.
        const float score = Dot(offset, direction) / std::max(SquaredLength(offset), 1.0f);  // near, and straight ahead
        if (score <= bestScore) continue;
        best = other;
        bestScore = score;
    }
    return best;
}

void Control::OnPointerDown(const PointerEvent&) { ++m_fingersDown; }

// OnDisable resets the count, so the release of an earlier press may come when it is already zero.
void Control::OnPointerUp(const PointerEvent&) { m_fingersDown = std::max(m_fingersDown - 1, 0); }

void Control::Wake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (!targetGraphic) targetGraphic = GetComponentInChildren<Graphic>(Inactive::Include);
}

void Control::OnEnable() {
    // The answer is kept because FillsRectangle may change while enabled, and OnDisable must take
    // away exactly what was added here.
    m_isTouchArea = FillsRectangle();
    GetRectTransform().GetParts().touchAreas += m_isTouchArea;
    m_fadeFrom = m_fadeTo = StateColor();
    LateUpdate();
}

void Control::LateUpdate() {
    if (Image* image = TargetImage()) image->SetStateSprite(StateSprite());
    if (!tints || !targetGraphic) return;
    if (const Color wanted = StateColor(); wanted != m_fadeTo) {
        // Starts from the colour now showing, so that a change in the middle of a fade does not
        // jump. This needs the old m_fadeTo, so it comes before the new one is stored.
        m_fadeFrom = Lerp(m_fadeFrom, m_fadeTo, m_fadeProgress);
        m_fadeTo = wanted;
        m_fadeProgress = 0;
    }
    // A duration of ten steps adds a tenth each time. One shorter than a step, or zero, finishes
    // in a single step without dividing by zero.
    m_fadeProgress = Clamp01(m_fadeProgress + Time::kStep / std::max(colors.fadeDuration, Time::kStep));
    targetGraphic->SetStateTint(Lerp(m_fadeFrom, m_fadeTo, m_fadeProgress) * colors.colorMultiplier);
}

void Control::OnDisable() {
    GetRectTransform().GetParts().touchAreas -= m_isTouchArea;
    // A disabled control is sent no pointer events, so a release or exit missed meanwhile would
    // leave it looking pressed or hovered.
    m_fingersDown = 0;
    m_hovered = false;
    if (tints && targetGraphic) targetGraphic->SetStateTint(Colors::kWhite);
    if (Image* image = TargetImage()) image->SetStateSprite(nullptr);
}

// Locked beats pressed, pressed beats selected, and selected beats hovered. StateSprite must keep
// the same order, or tint and picture would disagree.
Color Control::StateColor() const {
    if (!IsInteractable()) return colors.disabled;
    if (IsPressed()) return colors.pressed;
    if (Selection::Current() == &Owner()) return colors.selected;
    return m_hovered ? colors.highlighted : colors.normal;
}

const AssetRef<Sprite>& Control::StateSprite() const {
    // Static because a reference to it is returned.
    static const AssetRef<Sprite> kOwnSprite;
    if (!IsInteractable()) return spriteState.disabled;
    if (IsPressed()) return spriteState.pressed;
    if (Selection::Current() == &Owner()) return spriteState.selected;
    return m_hovered ? spriteState.highlighted : kOwnSprite;
}

Image* Control::TargetImage() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

}  // namespace Engine
