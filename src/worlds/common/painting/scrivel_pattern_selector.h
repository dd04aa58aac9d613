#pragma once

#include "worlds/common/painting/scrivel_brush_selector.h"

namespace VBSCRIVEL {

/// A button that chooses a pattern, an eraser width, a sticker or a stamp. The choice goes to whichever brush is
/// selected, so show its menu only with the brush that it is meant for.
class ScrivelPatternSelector : public Engine::Behaviour {
public:
    using BrushType = ScrivelBrushSelector::BrushType;

    static void Describe(Engine::Type<ScrivelPatternSelector>& type);

    void Init();
    void Select(bool isPlayerInteraction = true);
    void UnselectUIFeedback() { ShowMark(false); }

    BrushType type = BrushType::Tampon;  ///< or `Pattern` or `Eraser`
    bool isStamp = false;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::SpriteRenderer> spriteRendToInstantiate;
    float eraserWidth = 0;
    float patternLineWidth = 1;
    SoundString selectionSound;
    float selectionSoundPitch = 1;
    bool useSpriteInRightMenuMiniature = true;

    Engine::Ref<Engine::Button> button;                            ///< none: its own
    Engine::Ref<Engine::Transform> menuParent;                     ///< none: the button's parent
    Engine::AssetRef<Engine::Sprite> spriteForUI;                  ///< none: that of its own image
    Engine::Ref<Engine::RectTransform> selectedFeedbackRectTrans;  ///< none: the first child

private:
    void Start() override { Init(); }

    void AnswerTap(ScrivelController& canvas) const;
    void GiveTo(ScrivelBrushSelector* brush) const;
    void ReplacePreviousChoice(ScrivelController& canvas);
    void ShowMark(bool shown);

    bool m_init = false;
};

/// On the button that opens the patterns: its first click switches the canvas to the pattern brush, with a pattern.
class SelectPatternOnFirstClickCorrector : public Engine::Behaviour {
public:
    static constexpr int kPatternBrushIndex = 4;

    static void Describe(Engine::Type<SelectPatternOnFirstClickCorrector>& type);

    void SelectPattern();

    Engine::Ref<ScrivelPatternSelector> selector;

private:
    void Start() override;
};

}  // namespace VBSCRIVEL
