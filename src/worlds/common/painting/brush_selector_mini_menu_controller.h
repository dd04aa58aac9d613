#pragma once

#include <vector>

#include "engine/ui/vector_image.h"
#include "worlds/common/painting/scrivel_brush_selector.h"

namespace VBSCRIVEL {

class BrushSelectorMiniMenuController;

/// One choice of a mini menu: its button, and the models that it gives to the brush.
struct ButtonAndBrush {
    static void Describe(Engine::Type<ButtonAndBrush>& type);

    void Init(BrushSelectorMiniMenuController& miniMenuController);
    void Select();

    Engine::Ref<Engine::Button> button;
    Engine::AssetRef<Engine::Sprite> sprite;
    Engine::Ref<Engine::Image> imageRenderer;
    Engine::AssetRef<Engine::Sprite> svgAsset;  ///< the button's picture when there is no `sprite`
    Engine::Ref<Engine::VectorImage> svgImageRenderer;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::SpriteRenderer> objectToInstantiate;
    int index = -1;

private:
    Engine::Ref<BrushSelectorMiniMenuController> m_miniMenuController;
};

/// A pop-up of other things for one brush to paint with. The scene shows it and calls `Initialize`, naming the brush.
class BrushSelectorMiniMenuController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BrushSelectorMiniMenuController>& type);

    /// `brush` may be null. A second call only changes the brush.
    void Initialize(ScrivelBrushSelector* brush);
    bool IsInitialized() const { return m_initialized; }
    void SetScrivelBrush(ScrivelBrushSelector* brush) { m_scrivelBrush = brush; }
    void SetSelectedButtonAndBrush(ButtonAndBrush& buttonAndBrush);
    void SelectBrushByIndex(int index);
    ButtonAndBrush* GetSelectedBrush() const { return m_currentSelector; }
    void Close();

    Engine::Ref<Engine::Button> closeButton;

private:
    void Start() override;
    void OnEnable() override;

    std::vector<ButtonAndBrush> m_selectors;
    Engine::Ref<Engine::RectTransform> m_selectedFeedbackRectTrans;
    ButtonAndBrush* m_currentSelector = nullptr;
    ScrivelBrushSelector* m_scrivelBrush = nullptr;  ///< the canvas's, in the same scene
    bool m_initialized = false;
};

}  // namespace VBSCRIVEL
