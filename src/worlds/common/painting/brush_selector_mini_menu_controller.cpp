/*
 * Lets the user swap what a brush paints with by pressing one of several buttons. Initialize
 * stores the brush, then numbers the choices and connects their buttons. A press goes from
 * ButtonAndBrush::Select back to the menu's SetSelectedButtonAndBrush, which SelectBrushByIndex
 * also uses, so both routes update the brush and the highlight alike. The menu points into its own
 * list of choices, so that list must not be resized or reordered once it is in use.
 */
#include "worlds/common/painting/brush_selector_mini_menu_controller.h"

#include "worlds/common/painting/scrivel_controller.h"

using namespace Engine;

namespace VBSCRIVEL {

using MiniMenu = BrushSelectorMiniMenuController;

void ButtonAndBrush::Describe(Type<ButtonAndBrush>& type) {
    using Self = ButtonAndBrush;
    type.Field("button", &Self::button).Required();
    type.Field("sprite", &Self::sprite);
    type.Field("imageRenderer", &Self::imageRenderer);
    type.Field("svgAsset", &Self::svgAsset);
    type.Field("svgImageRenderer", &Self::svgImageRenderer);
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("objectToInstantiate", &Self::objectToInstantiate);
}

void ButtonAndBrush::Init(MiniMenu& miniMenuController) {
    m_miniMenuController = &miniMenuController;
    // The plain sprite wins when it and its renderer are both set; otherwise the vector picture is
    // tried, and with neither pair complete the button keeps its look.
    if (sprite && imageRenderer) {
        imageRenderer->sprite = sprite;
    } else if (svgAsset && svgImageRenderer) {
        svgImageRenderer->sprite = svgAsset;
    }
    // The handler captures the address of this choice, which is an element of the menu's vector.
    button->onClick.Add(&miniMenuController, [this] { Select(); });
}

void ButtonAndBrush::Select() {
    if (m_miniMenuController) m_miniMenuController->SetSelectedButtonAndBrush(*this);
}

void MiniMenu::Describe(Type<MiniMenu>& type) {
    using Self = MiniMenu;
    type.Field("closeButton", &Self::closeButton);
    type.Field("m_selectors", &Self::m_selectors);
    type.Field("m_selectedFeedbackRectTrans", &Self::m_selectedFeedbackRectTrans);
    type.Operation("SelectBrushByIndex", &Self::SelectBrushByIndex);
    type.Operation("Close", &Self::Close);
    // The scene passes a brush by name, so these two operations look it up before calling the
    // methods that take a pointer.
    type.Operation("Initialize", [](Self& self, const std::string& brushName) {
        self.Initialize(ScrivelController::Instance()->FindBrush(brushName));
    });
    type.Operation("SetScrivelBrush", [](Self& self, const std::string& brushName) {
        self.SetScrivelBrush(ScrivelController::Instance()->FindBrush(brushName));
    });
}
ENGINE_REGISTER(BrushSelectorMiniMenuController);

void MiniMenu::Start() {
    if (closeButton) closeButton->onClick.Add(this, &MiniMenu::Close);
}

void MiniMenu::OnEnable() {
    // Close switches the button off separately from the menu, so it has to be switched on again
    // when the menu returns.
    if (closeButton) closeButton->SetActive(true);
}

void MiniMenu::Initialize(ScrivelBrushSelector* brush) {
    SetScrivelBrush(brush);
    // The brush is set before this test, so a later call still changes it without connecting the
    // click handlers twice.
    if (std::exchange(m_initialized, true)) return;
    for (int index = 0; ButtonAndBrush & choice : m_selectors) {
        choice.index = index++;
        choice.Init(*this);
    }
}

void MiniMenu::SetSelectedButtonAndBrush(ButtonAndBrush& buttonAndBrush) {
    m_currentSelector = &buttonAndBrush;
    // Without a brush the choice is still remembered and highlighted, but setting a brush later
    // does not apply it.
    if (m_scrivelBrush) {
        m_scrivelBrush->SetBrushValues(buttonAndBrush.lineRenderer, buttonAndBrush.objectToInstantiate);
        m_scrivelBrush->ShowMiniature(buttonAndBrush.sprite);
    }
    if (m_selectedFeedbackRectTrans)
        m_selectedFeedbackRectTrans->SetPosition(buttonAndBrush.button->GetTransform().Position());
}

void MiniMenu::SelectBrushByIndex(int index) {
    // With three choices, 0 to 2 are accepted; other indexes are ignored.
    if (index >= 0 && index < std::ssize(m_selectors)) SetSelectedButtonAndBrush(m_selectors[index]);
}

void MiniMenu::Close() {
    if (closeButton) closeButton->SetActive(false);
    SetActive(false);
}

}  // namespace VBSCRIVEL
