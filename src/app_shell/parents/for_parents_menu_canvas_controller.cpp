/*
 * Drives a small menu whose entries slide from the close button to places measured once at the
 * start. Open and Close maintain a shared reference to the showing menu, which IsOpened reads, and
 * both use PutAway to bring the entries to rest. About and settings pass the calculator gate
 * before OpenArea shows the page, while news goes there directly; OpenArea then closes this menu
 * after a delay.
 */
#include "app_shell/parents/for_parents_menu_canvas_controller.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"

using namespace Engine;
using namespace QY;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kCloseAfterBackKeySeconds = 0.1f, kCloseBehindAreaSeconds = 1;

struct OpenMenu {
    Ref<ForParentsMenuCanvasController> menu;
};

}  // namespace

void ForParentsMenuCanvasController::Describe(Type<ForParentsMenuCanvasController>& type) {
    using Self = ForParentsMenuCanvasController;
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("closeMenuButton", &Self::closeMenuButton).Required();
    type.Field("verticalGroup", &Self::verticalGroup).Required();
    type.Field("speed", &Self::speed);
    type.Field("textTweenDelay", &Self::textTweenDelay);
    type.Field("onMenuOpened", &Self::onMenuOpened);
    type.Field("onMenuClosed", &Self::onMenuClosed);
    type.Operation("Open", &Self::Open);
    type.Operation("Close", &Self::Close);
    type.Operation("CloseAfterTimeAsync", &Self::CloseAfterTimeAsync);
    type.Operation("OpenAboutMenu", &Self::OpenAboutMenu);
    type.Operation("OpenSettingsMenu", &Self::OpenSettingsMenu);
    type.Operation("OpenNewsMenu", &Self::OpenNewsMenu);
    type.Operation("OpenRateUsPopup", &Self::OpenRateUsPopup);
}
ENGINE_REGISTER(ForParentsMenuCanvasController);

bool ForParentsMenuCanvasController::IsOpened() { return static_cast<bool>(State<OpenMenu>().menu); }

void ForParentsMenuCanvasController::Start() {
    // The layout is computed now and then switched off: the places must be final before they are
    // stored, and an active layout could pull the entries back while they slide.
    Layout::RebuildNow(verticalGroup->GetRectTransform());
    verticalGroup->SetEnabled(false);
    for (const Ref<Transform>& button : verticalGroup->GetTransform().Children()) {
        const Ref<RectTransform> rect = RectTransform::Of(*button);
        m_entries.push_back({rect, rect->AnchoredPosition(), button->GetComponentInChildren<Text>(Inactive::Include)});
    }
    PutAway();
}

void ForParentsMenuCanvasController::Update() {
    // Not at once, or the same press would also bring up the quit prompt.
    if (Input::KeyWentDown(Key::Escape) && IsOpened() && !UIManager::IsAnyMenuOpened()) {
        CloseAfterTimeAsync(kCloseAfterBackKeySeconds);
    }
}

void ForParentsMenuCanvasController::Open() {
    PutAway();
    State<OpenMenu>().menu = this;
    canvasGroup->SetActive(true);
    Tweens::Fade(canvasGroup, 1, kFadeSeconds).From(0.f);
    for (const Entry& entry : m_entries) {
        // Each entry starts at the close button and aims at its stored place. The speed is fixed,
        // so distance sets the duration: 500 units at 1000 a second take half a second.
        entry.rect->SetPositionXY(Vec2(closeMenuButton->GetTransform().Position()));
        Tweens::MoveAnchored(entry.rect, entry.target, speed).BySpeed().Easing(Ease::Linear);
        if (entry.text) Tweens::Fade(entry.text, 1, kFadeSeconds).From(0.f).Delay(textTweenDelay);
    }
    onMenuOpened.Invoke();
}

void ForParentsMenuCanvasController::Close() {
    State<OpenMenu>().menu = nullptr;
    PutAway();
    onMenuClosed.Invoke();
}

void ForParentsMenuCanvasController::PutAway() {
    canvasGroup->SetActive(false);
    for (const Entry& entry : m_entries) {
        // Complete jumps to the end of the slide, which is the entry's place. The text's fade is
        // just stopped, since Open starts it from zero again.
        Tweens::Complete(entry.rect);
        if (entry.text) Tweens::Kill(entry.text);
    }
}

void ForParentsMenuCanvasController::CloseAfterTimeAsync(float time) {
    CallAfter(time, [this] { Close(); });
}

void ForParentsMenuCanvasController::OpenBehindGate(ForParentsMultimenu::SubmenuType page) {
    VerificationPanelTools::OpenCalculator({this, [this, page] { OpenArea(page); }}, {},
                                           VerifTestResult::open_forparents);
}

void ForParentsMenuCanvasController::OpenArea(ForParentsMultimenu::SubmenuType page) {
    UIManager::ForParentsTools()->Open(page, false, CanvasTween::fromBottom);
    // The menu stays for one second more, while the area comes in from the bottom.
    CloseAfterTimeAsync(kCloseBehindAreaSeconds);
}

void ForParentsMenuCanvasController::OpenRateUsPopup() { UIManager::PopupTools()->OpenRateUsPanel(true); }
