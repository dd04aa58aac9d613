/*
 * Shows the pages of a tour one at a time, turned by their tabs or by a timer. Start wires the
 * buttons, hides the groups of all pages but the first and selects that one; from then on each
 * change goes through SelectOnBoardingPage. There the old page's groups fade out while the picture
 * does, and FadeInSelectedPage brings in the new page once the picture is gone. The selected page
 * is a pointer into the vector of pages, which must therefore not be resized after Start.
 */
#include "app_shell/welcome/on_boarding_canvas_basic_controller.h"

#include "app_shell/ui/button_wiring.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/render/texture.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace QY {
namespace {

using Controller = OnBoardingCanvasBasicController;

constexpr float kFadeSeconds = 0.25f;
constexpr Ease kFadeEase = Ease::InOutSine;

}  // namespace

void Controller::OnBoardingPage::Describe(Type<OnBoardingPage>& type) {
    type.Field("button", &OnBoardingPage::button).Required();
    type.Field("buttonText", &OnBoardingPage::buttonText).Required();
    type.Field("unselectedColor", &OnBoardingPage::unselectedColor);
    type.Field("thumbnailSprite", &OnBoardingPage::thumbnailSprite);
    type.Field("selectedGroups", &OnBoardingPage::selectedGroups);
}

void Controller::OnBoardingPage::FadeInGroups() const {
    Tweens::Tint(buttonText, Constants::Colors::White, kFadeSeconds).Easing(kFadeEase);
    for (const Ref<CanvasGroup> group : selectedGroups) {
        // Leaving a page switches its groups off, so they must be active again before a fade can
        // be seen.
        group->SetActive(true);
        Tweens::Fade(group, 1, kFadeSeconds).Easing(kFadeEase);
    }
}

void Controller::OnBoardingPage::FadeOutGroups() const {
    Tweens::Tint(buttonText, unselectedColor, kFadeSeconds).Easing(kFadeEase);
    for (const Ref<CanvasGroup> group : selectedGroups) {
        // The callback holds a copy of the page and so does not depend on the vector's element.
        Tweens::Fade(group, 0, kFadeSeconds).Easing(kFadeEase).OnComplete(group, [page = *this] {
            page.SetSelectedGroupsInactive();
        });
    }
}

void Controller::OnBoardingPage::SetSelectedGroupsInactive() const {
    // Set outright, because Start calls this with no fade before it.
    buttonText->color = unselectedColor;
    for (const Ref<CanvasGroup> group : selectedGroups) group->SetActive(false);
}

void Controller::Describe(Type<Controller>& type) {
    type.Field("thumbnailImage", &Controller::thumbnailImage);
    type.Field("closeButtons", &Controller::closeButtons);
    type.Field("autoPlay", &Controller::autoPlay);
    type.Field("timeToChangeScreen", &Controller::timeToChangeScreen);
    type.Field("startExtraTime", &Controller::startExtraTime);
    type.Field("pages", &Controller::pages);
    type.Operation("SelectNextPage", &Controller::SelectNextPage);
    type.Operation("Close", &Controller::Close);
}
ENGINE_REGISTER(OnBoardingCanvasBasicController);

void Controller::Start() {
    ButtonWiring::Add(closeButtons, {this, &Controller::Close});
    // The close buttons are wired by now, so a screen without pages can still be closed.
    if (pages.empty()) return Log::Error("No pages found!");

    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i].index = i;
        // Captures the place and looks the page up at the click.
        pages[i].button->onClick.Add(this, [this, i] { SelectOnBoardingPage(pages[i]); });
        if (i > 0) pages[i].SetSelectedGroupsInactive();
    }
    SelectOnBoardingPage(pages.front());
    // Has to follow the selection, which sets the timer to 0. From -3 the first page lasts 3 + 4.5
    // = 7.5 seconds by default.
    m_timer = -startExtraTime;
}

void Controller::Update() {
    if (!autoPlay) return;
    m_timer += Time::Delta();
    if (m_timer > timeToChangeScreen) SelectNextPage();
}

void Controller::OnDestroy() {
    // Done here rather than in Close, so that the flag falls however the screen is destroyed.
    if (const Ref<UIManager> manager = UIManager::Instance()) manager->onBoardingScreenIsOpen = false;
    // The tour is the last of a first launch's screens: the card need not keep their pictures, nor the splash's, for
    // the ten seconds after which it lets go of what is not drawn. The carousel's first frames are its busiest.
    Engine::Texture::LetGoOfUnshownAfterNextFrame();
}

void Controller::SelectNextPage() {
    // Wraps round: of three pages, the one at 2 leads to (2 + 1) % 3 = 0. Without pages nothing is
    // selected and nothing happens.
    if (m_selectedPage) SelectOnBoardingPage(pages[(m_selectedPage->index + 1) % pages.size()]);
}

void Controller::SelectOnBoardingPage(const OnBoardingPage& page) {
    // Comes before the early returns, so a tap on the open page's own tab also gives it its full
    // time again.
    m_timer = 0;
    const OnBoardingPage* previous = std::exchange(m_selectedPage, &page);
    if (!previous) return FadeInSelectedPage();
    if (previous == &page) return;
    // The callback reads the selected page when the fade ends and not now, so after quick taps it
    // shows the latest one.
    Tweens::Fade(thumbnailImage, 0, kFadeSeconds).Easing(kFadeEase).OnComplete(this, &Controller::FadeInSelectedPage);
    previous->FadeOutGroups();
}

void Controller::FadeInSelectedPage() {
    if (!m_selectedPage) return;
    thumbnailImage->sprite = m_selectedPage->thumbnailSprite;
    Tweens::Fade(thumbnailImage, 1, kFadeSeconds).Easing(kFadeEase);
    m_selectedPage->FadeInGroups();
}

void Controller::Close() {
    // This stored flag is what keeps FirstRunScreens from offering the tour again.
    StoredSettings::SetInt(Constants::StoredSettingsKeys::kOnBoardingShown, 1);
    Destroy(Owner());
}

}  // namespace QY
