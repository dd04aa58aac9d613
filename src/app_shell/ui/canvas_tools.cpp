/*
 * Opens and closes a full-screen menu and tells subclasses and listeners about it. Both forms of
 * Open go through BeginOpening, which shows the panel at once or hands it to the parental gate;
 * CallOnPanelOpened then marks it as open. Close clears that mark, hides the panel and, unless
 * told otherwise, reports the closing. Subclasses take part through the On... hooks, since Wake
 * and Update are final.
 */
#include "app_shell/ui/canvas_tools.h"

#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"

using namespace Engine;
using namespace QY;

void CanvasTools::Describe(Type<CanvasTools>& type) {
    type.NeedsTransform<RectTransform>();
    type.Field("parentCanvasTween", &CanvasTools::parentCanvasTween);
    type.Field("closeButtons", &CanvasTools::closeButtons);
    type.Field("scrollRect", &CanvasTools::scrollRect);
    type.Field("onPanelOpenedCallback", &CanvasTools::onPanelOpenedCallback);
    type.Field("onPanelClosedCallback", &CanvasTools::onPanelClosedCallback);
    type.Operation("Open", [](CanvasTools& self, bool useCalculator, CanvasTween tween) {
        self.Open(useCalculator, VerifTestResult::unknown, tween);
    });
    type.Operation("OpenWithCalculatorCheck", &CanvasTools::OpenWithCalculatorCheck);
    type.Operation("OpenWithoutCalculatorCheck", &CanvasTools::OpenWithoutCalculatorCheck);
    type.Operation("Close", [](CanvasTools& self) { self.Close(); });
    type.Operation("CloseWithoutPlayingSound", &CanvasTools::CloseWithoutPlayingSound);
    type.Operation("CloseAfterTime", &CanvasTools::CloseAfterTime);
}
ENGINE_REGISTER(CanvasTools);

void CanvasTools::Wake() {
    canvasGroup = GetOrAddComponent<CanvasGroup>();
    ButtonWiring::Add(closeButtons, {this, [this] { Close(); }});
    OnCreated();
}

void CanvasTools::Update() {
    OnUpdate();
    // A gate or popup lying over the menu gets the key to itself; otherwise one press could close
    // both.
    if (m_panelOpened && Input::KeyWentDown(Key::Escape) && !UIManager::IsGateShowing() &&
        !UIManager::IsPopupShowing()) {
        CloseTopmostLayer();
    }
}

void CanvasTools::CloseTopmostLayer() {
    // Only the first open layer found is closed, and the canvas stays for the next press. With one
    // layer open, leaving the menu thus takes two presses.
    for (const Ref<ICanvasLayer>& layer : GetComponentsInChildren<ICanvasLayer>()) {
        if (layer->IsOpen()) return layer->Close();
    }
    Close();
}

void CanvasTools::Open(bool useCalculator, VerifTestResult testResult, CanvasTween tween) {
    if (!BeginOpening(useCalculator, tween)) return;
    if (useCalculator) EngineAnalyticsManager::SetTestPassedResult(testResult);
    PlayShellSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
}

// Unlike the other form, this one records no test result and picks one of two click sounds.
void CanvasTools::Open(bool, bool useCalculatorAndroid, ScreenType, CanvasTween tween, float) {
    if (!BeginOpening(useCalculatorAndroid, tween)) return;
    SoundManager::PlayRandomSound(std::vector<std::string>{"UI_Clic_Positive_1", "UI_Clic_Positive_2"});
}

bool CanvasTools::BeginOpening(bool useCalculator, CanvasTween tween) {
    // Returning false keeps the callers from playing a sound for a menu that is already open or
    // cannot be shown.
    if (m_panelOpened || !UIManagerInstance()) return false;
    canvasGroup = GetOrAddComponent<CanvasGroup>();  // one that was saved inactive has not woken yet
    OnOpening(useCalculator);
    RewindScrollView();
    // Behind the gate, CallOnPanelOpened is passed on to be called later, so a result of true
    // means that opening has begun, not that the panel is open.
    if (useCalculator) {
        VerificationPanelTools::OpenCalculatorAndSetToOpenCanvas(canvasGroup, {this, &CanvasTools::CallOnPanelOpened},
                                                                 tween);
    } else {
        UIManager::Instance()->ShowPanel(canvasGroup, {}, tween);
        CallOnPanelOpened();
    }
    return true;
}

void CanvasTools::RewindScrollView() {
    // Only the axes that scroll are rewound; the content keeps its offset on the other.
    if (!scrollRect || !scrollRect->content) return;
    if (scrollRect->horizontal) scrollRect->content->SetAnchoredX(0);
    if (scrollRect->vertical) scrollRect->content->SetAnchoredY(0);
}

void CanvasTools::OpenWithCalculatorCheck(VerifTestResult testPassedResult) {
    if (const Ref<CanvasTools> area = UIManager::ForParentsTools())
        area->Open(true, testPassedResult, CanvasTween::none);
}

void CanvasTools::OpenWithoutCalculatorCheck() {
    if (const Ref<CanvasTools> area = UIManager::ForParentsTools()) {
        area->Open(false, VerifTestResult::unknown, CanvasTween::none);
    }
}

void CanvasTools::CallOnPanelOpened() {
    // Listeners run before the flag is set, so one that asks IsPanelOpened() here still gets
    // false. OnPanelOpened already sees true.
    onPanelOpenedCallback.Invoke();
    m_panelOpened = true;
    OnPanelOpened();
}

void CanvasTools::Close(bool callOnPanelClosed) {
    m_panelOpened = false;
    // The exchange puts the flag back to true, so CloseWithoutPlayingSound mutes a single closing.
    if (std::exchange(m_playSoundOnClose, true)) PlayShellSound(&SoundManagerSettings::PlayCloseMenuButtonSound);
    if (UIManagerInstance()) UIManager::Instance()->HidePanel(GetOrAddComponent<CanvasGroup>());
    if (callOnPanelClosed) CallOnPanelClosed();
}

void CanvasTools::CloseWithoutPlayingSound() {
    m_playSoundOnClose = false;
    Close();
}

void CanvasTools::CloseAfterTime(float time) {
    // Reporting here and passing false later means this path tells the listeners once. With a time
    // of 2 they hear at once, while the sound and the hiding follow 2 seconds later.
    CallOnPanelClosed();
    CallAfter(time, [this] { Close(false); });
}

void CanvasTools::CallOnPanelClosed() {
    // The subclass goes first, so listeners find its own closing work done.
    OnPanelClosed();
    onPanelClosedCallback.Invoke();
}

bool CanvasTools::UIManagerInstance() {
    if (!UIManager::Instance()) Log::Error("no ui manager instance");
    return static_cast<bool>(UIManager::Instance());
}

void CanvasTools::SetDefaultSortingOrder() { UIManager::SetOverlayOrder(*this); }
