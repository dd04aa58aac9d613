#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class Image;

/// The tints by which a control shows its state.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    Color normal;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.8f, 0.8f, 0.84f, 1};
    Color selected;
    Color disabled{0.8f, 0.8f, 0.8f, 0.5f};
    float colorMultiplier = 1;   ///< scales whichever of them shows
    float fadeDuration = 0.08f;  ///< real seconds
};

/// The pictures by which a control shows its state, on an `Image` that it targets. A state without one shows the
/// image's own sprite.
struct SpriteState {
    static void Describe(Type<SpriteState>& type);

    AssetRef<Sprite> highlighted;
    AssetRef<Sprite> pressed;
    AssetRef<Sprite> selected;
    AssetRef<Sprite> disabled;
};

/// The base of buttons, toggles, sliders and dropdowns: something that can be pressed, selected and locked.
class Control : public UiElement, public IPressListener, public IHoverListener, public ISelectListener {
public:
    static void Describe(Type<Control>& type);

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return m_fingersDown > 0; }

    void Select() { Selection::Set(Owner()); }
    /// The nearest usable control in a direction on the screen, such as (0, 1) for the one above.
    Ref<Control> FindNeighbour(Vec2 direction) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { m_hovered = true; }
    void OnPointerExit(const PointerEvent&) override { m_hovered = false; }

    bool interactable = true;
    /// What is tinted. None: the first graphic on this object or below it.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    /// Off, it looks the same in every state.
    bool tints = true;
    SpriteState spriteState;

protected:
    void Wake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Whether it can be touched in its whole rectangle, and not just on its graphics.
    virtual bool FillsRectangle() const { return !targetGraphic; }

private:
    Color StateColor() const;
    const AssetRef<Sprite>& StateSprite() const;
    /// The target graphic, when it is an image whose picture can change with the state.
    Image* TargetImage() const;

    int m_fingersDown = 0;
    bool m_hovered = false;
    bool m_isTouchArea = false;
    Color m_fadeFrom;
    Color m_fadeTo;
    float m_fadeProgress = 1;
};

}  // namespace Engine
