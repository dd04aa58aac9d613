#pragma once

#include "app_shell/ui/canvas_tools.h"
#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

namespace QY {

/// The panel with the cards of the maker's other games. On a phone they lie on a scroll list; on a tablet a short row
/// stands still, and a game that stands alone gets a spotlight and a few words beside it.
class OtherGameContainerBasic : public Engine::Behaviour, public ICanvasLayer {
public:
    static void Describe(Engine::Type<OtherGameContainerBasic>& type);

    void Open();
    void Close() override;
    bool IsOpen() const override { return elementsParent && elementsParent->ActiveSelf(); }
    /// Puts it at the end of the row, and takes the placeholders away.
    void AddCard(Engine::SceneObject& card);
    /// Lays the row out again: standing, or on the scroll list when it is too long to stand.
    void OrderGridLayout();
    /// Fits the row's rectangle to its number of cards, then sets the scroll list up again.
    void CorrectScroll(int numberOfElement);
    /// Fills the row's slots in order with the downloaded cards or, when there are none, with `Games`.
    void ConfigureLayout();
    BasicGridLayout& GridLayout() const { return *uiScrollLooper->gridLayout; }

    Engine::Ref<Engine::SceneObject> elementsParent;  ///< what opens; the first child by default
    Engine::Ref<UIScrollLooper> uiScrollLooper;
    Engine::Ref<Engine::Button> openOtherGamesButton, closeButton;
    // Any of these may be left out.
    Engine::Ref<Engine::RawImage> otherGamesIcon;  ///< on the open button
    Engine::Ref<Engine::SceneObject> newGroup;     ///< shown when a game is new
    Engine::Ref<Engine::SceneObject> ozzimar, onLoadedDestroySceneObject;
    Engine::Ref<Engine::RectTransform> FirstElementBackground;  ///< behind the first card of a standing row on tablets
    std::vector<Engine::Ref<Engine::SceneObject>> Games;        ///< cards made in the scene, each with a child "Image"

private:
    void Start() override;
    void OnDisable() override;
    /// On a tablet, the row starts at the spotlight's left edge.
    void PlaceUnderSpotlight();
    /// On a tablet, the row stands while it fits in the panel.
    bool RowStands() const;
    /// Places a row that stands, or sets the scroll list up again.
    void LayOutRow();
    /// False when the slot shows that card already.
    bool FillSlot(int index, Engine::SceneObject& card);

    bool m_largeScreen = false;
    Engine::Vec2 m_backgroundStart{0};  ///< the spotlight's place as the scene has it
    float m_gridStartPadding = 0;       ///< as the scene has it
    bool elementsPosReseted = false;    ///< both are back, for a row that scrolls
    std::optional<Engine::Vec2> m_gridSize;
};

}  // namespace QY
