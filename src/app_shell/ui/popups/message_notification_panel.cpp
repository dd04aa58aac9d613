/*
 * Shows a set of message pages inside a popup and carries out what the check button of each page
 * stands for. Show stores the pages, builds a tab for each and selects the first, so it needs at
 * least one page. Selecting a page swaps the picture and labels and gives the check button a new
 * action. That action ends in a link behind the parental gate, a world, or a place in the world
 * directory, and closes the popup on the way.
 */
#include "app_shell/ui/popups/message_notification_panel.h"

#include "app_shell/ui/popups/popup_panel.h"
#include "app_shell/ui/ui_manager.h"
#include "app_shell/ui/world_directory.h"
#include "engine/tween/tweens.h"

using namespace Engine;
using namespace QY;
using Interfaces::IWorldDirectory;
using enum MessageNotificationElement::Page::PageType;

void MessageNotificationPanel::Describe(Type<MessageNotificationPanel>& type) {
    type.Field("panel", &MessageNotificationPanel::panel).Required();
    type.Field("rawImage", &MessageNotificationPanel::rawImage).Required();
    type.Field("extraOrangeTopPanel", &MessageNotificationPanel::extraOrangeTopPanel).Required();
    type.Field("topButtonsParent", &MessageNotificationPanel::topButtonsParent).Required();
    type.Field("topButtonTemplate", &MessageNotificationPanel::topButtonTemplate).Required();
    type.Field("closeButton", &MessageNotificationPanel::closeButton).Required();
    type.Field("checkButton", &MessageNotificationPanel::checkButton).Required();
}

void MessageNotificationPanel::Show(PopupPanel& popup, std::vector<Page> pages) {
    // Set first, as it is the owner under which the click actions below are registered and later
    // replaced.
    m_popup = popup;
    m_pages = std::move(pages);
    panel->SetActive(true);
    extraOrangeTopPanel->SetActive(m_pages.size() > 1);
    topButtonsParent->SetActive(m_pages.size() > 1);
    ButtonWiring::Replace(*closeButton, m_popup, {&popup, &PopupPanel::ClosePopupNextFrame});
    BuildTabs();
    SelectPage(0);
}

void MessageNotificationPanel::Clear() {
    m_pages.clear();
    rawImage->texture = {};
}

// Child 0 must be the template, which is kept while the tabs of an earlier Show are destroyed.
// They have to go at once: the loop reads the child count again each time, and a delayed removal
// would never let it end.
void MessageNotificationPanel::BuildTabs() {
    while (topButtonsParent->ChildCount() > 1) DestroyImmediate(topButtonsParent->Child(1)->Owner());
    m_notifTopButtons.clear();
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        // The template serves as the first tab, so three pages need two copies, and the names run
        // from button_0 to button_2.
        const Ref<Button> tab =
            i == 0 ? topButtonTemplate : Instantiate(topButtonTemplate, {.parent = topButtonsParent});
        tab->Owner().SetName(fmt::format("button_{}", i));
        ButtonWiring::SetLabel(*tab, m_pages[i].topButtonLocKey);
        ButtonWiring::Replace(*tab, m_popup, {m_popup, [this, i] { SelectPage(i); }});
        m_notifTopButtons.push_back(tab);
    }
}

void MessageNotificationPanel::SelectPage(int pageIndex) {
    for (int i = 0; i < std::ssize(m_notifTopButtons); ++i) {
        m_notifTopButtons[i]->GetTransform().Child(0)->SetActive(i == pageIndex);
    }
    // An index outside the pages makes at() throw, which includes any index when there are no
    // pages.
    const Page& page = m_pages.at(pageIndex);
    rawImage->texture = page.imageTexture;
    // A page without a picture hides the image rather than showing an empty one.
    rawImage->SetActive(static_cast<bool>(page.imageTexture));
    ButtonWiring::SetLabel(*closeButton, page.closeButtonLocKey);
    ButtonWiring::SetLabel(*checkButton, page.checkButtonLocKey);
    // Replaced at each selection, or the button would also act for pages selected before. The page
    // is looked up by its index at the click.
    ButtonWiring::Replace(*checkButton, m_popup, {m_popup, [this, pageIndex] { Check(m_pages.at(pageIndex)); }});
    checkButton->SetActive(page.pageType != CloseButton);
}

// Relies on BuildTabs having kept the tabs in page order under their parent. With three tabs and
// currentPage 1, the middle mark fades to 1 and the outer two to 0.
void MessageNotificationPanel::OnImagesPageChanged(int currentPage) const {
    constexpr float kFadeSeconds = 0.2f;
    for (int i = 0; i < topButtonsParent->ChildCount(); ++i) {
        const Ref<Graphic> mark = topButtonsParent->Child(i)->Child(0)->GetComponent<Graphic>();
        Tweens::Fade(mark, i == currentPage ? 1 : 0, kFadeSeconds).Easing(Ease::InOutSine);
    }
}

/// The page is a copy, since closing the popup clears the pages.
void MessageNotificationPanel::Check(Page page) {
    // A type matches at most one of these lines, and CloseButton matches none.
    if (page.pageType == CheckLinkButtonAndCloseButton) CheckLink(page.outsideLink);
    if (page.pageType == LoadSceneButtonAndCloseButton) LoadScene(page);
    if (page.pageType == CheckPlanetButtonAndCloseButtonKV) CheckPlanet(page.appBundlePlanetToGoToInKV);
}

void MessageNotificationPanel::CheckLink(const std::string& link) {
    if (link.empty()) return m_popup->ClosePopup();
    // The popup and link are captured by value because the gate may answer after this call has
    // returned, when the page that `link` refers to is gone. The popup stays open until then.
    const auto open = [popup = m_popup, link] {
        UIManager::OpenURL(link, false);
        popup->ClosePopup();
    };
    VerificationPanelTools::OpenCalculator({m_popup, open}, {}, VerifTestResult::visit_website);
}

void MessageNotificationPanel::LoadScene(const Page& page) {
    // Closed first: the world's loader takes the popup layer for its waiting indicator, or for its excuses.
    m_popup->ClosePopup();
    const Ref<IWorldDirectory> hub = IWorldDirectory::Find();
    if (!hub || page.sceneToLoadName.empty()) return;

    const std::vector<IWorldDirectory::World> worlds = hub->Worlds();
    const auto world = std::ranges::find(worlds, page.sceneToLoadName, &IWorldDirectory::World::SceneToLoadAddress);
    // PlayWorld takes the position in the list, so the third world is 2. An address that is not
    // listed ends here, as does a world for which PlayWorld returns true; only a false answer
    // leads on to the planet's cell.
    if (world == worlds.end() || hub->PlayWorld(static_cast<int>(world - worlds.begin()))) return;
    if (!page.appBundlePlanetToGoToInKV.empty()) hub->GoToPlanetCell(page.appBundlePlanetToGoToInKV);
}

void MessageNotificationPanel::CheckPlanet(const std::string& appBundleName) {
    // The popup closes even when there is no directory or no name to go to.
    m_popup->ClosePopup();
    const Ref<IWorldDirectory> hub = IWorldDirectory::Find();
    if (hub && !appBundleName.empty()) hub->GoToPlanetCell(appBundleName);
}
