#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_string.h"
#include "worlds/common/painting/scrivel_color_selector.h"

namespace VBSCRIVEL {

/// One brush of the canvas: what it paints with, and its tool button.
struct ScrivelBrushSelector {
    /// `InstantiationBrush` scatters its own sprite, and `Tampon` the chosen sticker or stamp.
    enum class BrushType { Color, Pattern, Eraser, InstantiationBrush, Tampon, Background };

    static void Describe(Engine::Type<ScrivelBrushSelector>& type);

    /// The record must stay where it is from here on.
    void Init(ScrivelController& controller);
    void SelectBrush(bool isPlayerInteraction = true);
    void UnselectBrush() const { ShowMark(false); }
    void SetBrushValues(Engine::Ref<Engine::LineRenderer> line, Engine::Ref<Engine::SpriteRenderer> sprite);
    void SetBrushUIColor(const ScrivelColorSelector& colorSelector) const;
    void ShowMiniature(Engine::AssetRef<Engine::Sprite> sprite) const;

    bool DrawsLines() const { return brushType <= BrushType::Eraser; }
    bool Stamps() const { return brushType == BrushType::InstantiationBrush || brushType == BrushType::Tampon; }

    std::string brushName;  ///< brushes of one name share their "selected" mark
    BrushType brushType = BrushType::Color;
    bool useBezier = true;
    float minDistanceToDrawPoint = 0;
    float lineWidth = 0.2f;
    Engine::Ref<Engine::LineRenderer> lineRenderer;           ///< the model of its lines
    Engine::Ref<Engine::SpriteRenderer> objectToInstantiate;  ///< the model of its sprites
    bool useColorForInstance = false;
    bool rotateForInstance = false;
    bool selectStampSpecial = false;  ///< selecting it selects the last stamp again
    SoundString brushSelectedSound;
    SoundString onScrivelSound;  ///< a loop for lines, a one-shot for sprites

    Engine::Ref<Engine::RectTransform> uiParent;
    Engine::Ref<Engine::RectTransform> bottomMenu;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> selectedFeedbackImage;
    Engine::Ref<Engine::Image> imageToSetForSelectedBrushFeedback;  ///< the miniature of the current choice
    std::vector<Engine::Ref<Engine::Image>> defaultColorImages;
    Engine::Ref<Engine::Image> darkerColorImage;
    Engine::Ref<Engine::Image> brighterColorImage;

private:
    void ShowMark(bool shown) const;

    Engine::Ref<ScrivelController> m_selector;
};

}  // namespace VBSCRIVEL
