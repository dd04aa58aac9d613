#pragma once

#include "app_shell/ui/canvas_tools.h"
#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

namespace QY {

/// The panel with the cards of the maker's other games, on a looping scroll list.
class OtherGameContainerBasic : public Engine::Behaviour, public ICanvasLayer {
public:
    static void Describe(Engine::Type<OtherGameContainerBasic>& type);

    void Open();
    void Close() override;
    bool IsOpen() const override { return elementsParent && elementsParent->ActiveSelf(); }
    /// Puts it at the end of the row, and takes the placeholders away.
    void AddCard(Engine::SceneObject& card);
    /// Fills the row's slots in order with the downloaded cards or, when there are none, with `Games`.
    void ConfigureLayout();

    Engine::Ref<Engine::SceneObject> elementsParent;  ///< what opens; the first child by default
    Engine::Ref<UIScrollLooper> uiScrollLooper;
    Engine::Ref<Engine::Button> openOtherGamesButton, closeButton;
    // Any of these may be left out.
    Engine::Ref<Engine::RawImage> otherGamesIcon;  ///< on the open button
    Engine::Ref<Engine::SceneObject> newGroup;     ///< shown when a game is new
    Engine::Ref<Engine::SceneObject> ozzimar, onLoadedDestroySceneObject;
    Engine::Ref<Engine::SceneObject> FirstElementBackground;  ///< shown on tablets once there is a card
    std::vector<Engine::Ref<Engine::SceneObject>> Games;      ///< cards made in the scene, each with a child "Image"

private:
    void Start() override;
    void OnDisable() override;
    void CorrectScroll();
    /// False when the slot shows that card already.
    bool FillSlot(int index, Engine::SceneObject& card);
};

}  // namespace QY
