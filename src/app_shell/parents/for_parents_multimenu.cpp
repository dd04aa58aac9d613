/*
 * Switches a canvas between three tabbed pages and keeps two of them behind a gate. A caller names
 * a page through Open, which stores it for OnPanelOpened to show; after that, the tabs choose the
 * page. A click on the news tab shows it at once, whereas about and settings need
 * m_checkedCalculator or a passed gate. That flag is cleared when the panel opens and when it
 * closes, so it lasts for one visit.
 */
#include "app_shell/parents/for_parents_multimenu.h"

#include "app_shell/news/news_manager.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "framework/core/constants.h"

using namespace Engine;
using namespace QY;
using enum ForParentsMultimenu::SubmenuType;

namespace {

constexpr char kAboutOpenings[] = "aboutMenuOpenedNumberOfTimes";

}  // namespace

void ForParentsMultimenu::Submenu::Describe(Type<Submenu>& type) {
    type.Field("menu", &Submenu::menu).Required();
    type.Field("button", &Submenu::button).Required();
    type.Field("titleText", &Submenu::titleText).Required();
    type.Field("titleSelectedImage", &Submenu::titleSelectedImage).Required();
}

void ForParentsMultimenu::Submenu::SetOpen(bool open, Color selectedColor) const {
    menu->SetActive(open);
    titleText->color = open ? selectedColor : Constants::Colors::White;
    titleSelectedImage->SetEnabled(open);
}

void ForParentsMultimenu::Describe(Type<ForParentsMultimenu>& type) {
    type.Base<ForParentsBase>();
    type.Field("newsMenu", &ForParentsMultimenu::newsMenu);
    type.Field("aboutMenu", &ForParentsMultimenu::aboutMenu);
    type.Field("settingsMenu", &ForParentsMultimenu::settingsMenu);
    type.Field("selectedMenuColor", &ForParentsMultimenu::selectedMenuColor);
    type.Field("openRateUsWhenAboutMenuOpened", &ForParentsMultimenu::openRateUsWhenAboutMenuOpened);
    type.Field("numOfTimesToOpenToShowRateUsPopup", &ForParentsMultimenu::numOfTimesToOpenToShowRateUsPopup);
}
ENGINE_REGISTER(ForParentsMultimenu);

void ForParentsMultimenu::OnStart() {
    if (UIManagerInstance()) UIManager::Instance()->SetThisAsForParentsCanvas(this);
    // Set through the localization callback rather than once, so the title can follow a change of
    // language.
    Localization::Register({this, [this] { newsMenu.titleText->SetText(Localization::Get("CAT-NEWS")); }});
    ButtonWiring::Add(newsMenu.button, {this, [this] { OnTabClicked(news); }});
    ButtonWiring::Add(aboutMenu.button, {this, [this] { OnTabClicked(about); }});
    ButtonWiring::Add(settingsMenu.button, {this, [this] { OnTabClicked(settings); }});
}

void ForParentsMultimenu::Open(SubmenuType menuToOpen, bool useCalculator, CanvasTween tween) {
    m_menuToOpen = menuToOpen;
    // Holds only during the call below, which lets OnOpening tell a named page from a plain
    // opening.
    m_pageWasNamed = true;
    Open(useCalculator, VerifTestResult::open_forparents, tween);
    m_pageWasNamed = false;
}

void ForParentsMultimenu::OnOpening(bool useCalculator) {
    // A plain opening without the gate falls back to news, since m_menuToOpen may still hold about
    // or settings from its initial value or an earlier call.
    if (!useCalculator && !m_pageWasNamed) m_menuToOpen = news;
}

void ForParentsMultimenu::OnPanelOpened() {
    m_checkedCalculator = false;
    ShowPage(m_menuToOpen);
}

void ForParentsMultimenu::OnTabClicked(SubmenuType page) {
    if (!IsPanelOpened()) return;  // fading out
    if (page == news || m_checkedCalculator) return ShowPage(page);
    VerificationPanelTools::OpenCalculator({this, [this, page] { ShowPage(page); }}, {},
                                           VerifTestResult::open_forparents);
}

void ForParentsMultimenu::ShowPage(SubmenuType page) {
    newsMenu.SetOpen(page == news, selectedMenuColor);
    aboutMenu.SetOpen(page == about, selectedMenuColor);
    settingsMenu.SetOpen(page == settings, selectedMenuColor);
    PlayShellSound(&SoundManagerSettings::PlayOpenMenuButtonSound);

    // Reaching a gated page means the gate has been dealt with, so the other gated tab opens
    // without asking again.
    if (page != news) m_checkedCalculator = true;
    if (page == news && NewsManager::Instance()) NewsManager::Instance()->SetNewsAsRead();
    if (page == about && openRateUsWhenAboutMenuOpened) CountAboutOpening();
}

void ForParentsMultimenu::CountAboutOpening() {
    const int openings = StoredSettings::GetInt(kAboutOpenings) + 1;
    StoredSettings::SetInt(kAboutOpenings, openings);
    // Compared for equality so that the panel comes up once: with the default of 2, the first
    // opening stores 1, the second stores 2 and shows it, the third stores 3 and does not.
    if (openings != numOfTimesToOpenToShowRateUsPopup) return;
    UIManager::PopupTools()->OpenRateUsPanelWithCalculator();
    UIManager::Instance()->SetRateUsPanelShown();
}
