/*
 * Holds the overlays that lie above the scenes, and fades panels in and out. OnCreated reads the
 * stored counters and finds the overlays that were not assigned, then Start puts them away. The
 * static queries reach them through Instance and build on the three getters, whose empty result
 * stands for a missing manager or panel. ShowPanel and HidePanel share m_fades: both ask
 * MakeWayForFade first, and add their own fade only if it agrees.
 */
#include "app_shell/ui/ui_manager.h"

#include "app_shell/parents/calculator_verification_v2.h"
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/back_key_layer.h"
#include "app_shell/ui/popups/popup_panel.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

constexpr float kNearlyClear = 0.05f, kNearlyOpaque = 0.95f;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kOffScreen{4000, 3000};  ///< canvas units

/// Moves the rectangle off the screen, and gives what brings it back.
Callback<> PrepareSlide(Ref<RectTransform> rect, CanvasTween tween) {
    using enum CanvasTween;
    if (!rect || tween == none) return {};
    if (tween == fromRandom) {
        tween = std::array{fromBottom, fromTop, fromRight, fromLeft}[DataManager::GetRandomRange(0, 4)];
    }

    // A slide still running would go on writing the position, so it is finished before the
    // rectangle is moved away.
    Tweens::Complete(rect);
    if (tween == fromRight || tween == fromLeft) {
        rect->SetAnchoredX(tween == fromLeft ? kOffScreen.x : -kOffScreen.x);
        // The slide ends at 0 on the one axis that was moved, so the rectangle's resting place has
        // to be 0 there.
        return {rect, [rect] { Tweens::MoveAnchoredX(rect, 0, kSlideSeconds).Easing(Ease::OutBack); }};
    }
    rect->SetAnchoredY(tween == fromTop ? kOffScreen.y : -kOffScreen.y);
    return {rect, [rect] { Tweens::MoveAnchoredY(rect, 0, kSlideSeconds).Easing(Ease::OutBack); }};
}

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Order(100);  // the panels start before it puts them away
    type.Field("fadingTime", &UIManager::fadingTime);
    type.Field("PopupPanel", &UIManager::PopupPanel);
    type.Field("ParentsVerificator", &UIManager::ParentsVerificator);
    type.Field("forParentsCanvasTools", &UIManager::forParentsCanvasTools);
    type.Field("InMenu", &UIManager::InMenu);
    type.Field("numberOfSessionsToShowRateUsPanel", &UIManager::numberOfSessionsToShowRateUsPanel);
    type.Operation("OpenOnBoardingScreen", &UIManager::OpenOnBoardingScreen);
}
ENGINE_REGISTER(UIManager);

Ref<PopupPanelTools> UIManager::PopupTools() {
    // The tools are a member of the popup panel, so they last no longer than it does.
    return Instance() && Instance()->PopupPanel ? &Instance()->PopupPanel->popupPanelTools : nullptr;
}

Ref<VerificationPanelTools> UIManager::ParentsVerificationTools() {
    if (!Instance() || !Instance()->ParentsVerificator) return {};
    return Instance()->ParentsVerificator->parentsVerificationTools;
}

Ref<ForParentsMultimenu> UIManager::ForParentsTools() {
    return Instance() ? Instance()->forParentsCanvasTools : nullptr;
}

bool UIManager::IsAnyMenuOpened() {
    return IsGateShowing() || IsPopupShowing() || BackKeyLayer::AnyOpen() ||
           (ForParentsTools() && ForParentsTools()->ActiveInHierarchy());
}

// Non-empty tools prove that both the manager and the panel exist, so the rest of the line can use
// them untested. IsGateShowing relies on the same.
bool UIManager::IsPopupShowing() { return PopupTools() && Instance()->PopupPanel->IsShowing(); }

bool UIManager::IsGateShowing() {
    return ParentsVerificationTools() && Instance()->ParentsVerificator->ActiveInHierarchy();
}

bool UIManager::IsGateInFront() {
    if (!IsGateShowing() || !IsPopupShowing()) return IsGateShowing();
    const Transform& gate = Instance()->ParentsVerificator->GetTransform();
    const Transform& popup = Instance()->PopupPanel->GetTransform();
    // Among siblings the later one is drawn on top, so a gate at index 3 lies behind a popup at
    // index 5. Indices under different parents cannot be compared, and then the gate counts as in
    // front.
    return gate.Parent() != popup.Parent() || gate.SiblingIndex() > popup.SiblingIndex();
}

void UIManager::OnCreated() {
    m_numberOfSessionForPopups = StoredSettings::GetInt(kNumberOfsessions);
    m_hasClickedOnRateUs = StoredSettings::GetInt(kClickedOnRateUs) > 0;
    // The count is raised and saved right away: a stored 4 makes this session 5, even if the app
    // is closed a moment later.
    IncreaseSessionCount();

    // An overlay assigned in the scene is kept; the search only fills the gaps.
    if (!ParentsVerificator) ParentsVerificator = FindComponent<CalculatorVerificationV2>();
    if (!PopupPanel) PopupPanel = FindComponent<::PopupPanel>();
    if (!forParentsCanvasTools) forParentsCanvasTools = FindComponent<ForParentsMultimenu>();
}

void UIManager::Start() {
    if (PopupPanel) {
        PopupTools()->Init();
        PopupPanel->ClosePopup();
        SetOverlayOrder(*PopupPanel);
    }
    InMenu = false;
    ScenesManager::OnSceneLoaded().Add(this, &UIManager::OnSceneLoaded);
    SetSortingOrderAndDesactivate(ParentsVerificator);
    SetSortingOrderAndDesactivate(forParentsCanvasTools);
}

void UIManager::Update() {
    // The last step may take the time a little below zero, say from 0.01 to -0.006, which
    // CalculatorIsBlocked also reads as unblocked.
    if (CalculatorIsBlocked()) m_calculatorBlockedForTime -= Time::Delta();
}

void UIManager::IncreaseSessionCount() { StoredSettings::SetInt(kNumberOfsessions, ++m_numberOfSessionForPopups); }

bool UIManager::RateUsPanelHasToBeDisplayed() const {
    // Equality makes this true at one count only: with 5 it holds in the fifth session and not in
    // the sixth. The default of -1 is never met by a count that starts at 1.
    return !m_hasClickedOnRateUs && m_numberOfSessionForPopups == numberOfSessionsToShowRateUsPanel;
}

void UIManager::SetRateUsPanelShown() {
    // The stored value is read only in OnCreated, so the member has to be set as well for this
    // session to know.
    StoredSettings::SetInt(kClickedOnRateUs, 1);
    m_hasClickedOnRateUs = true;
}

/// False when the group is already fading that way, or somebody else is fading it.
bool UIManager::MakeWayForFade(Ref<CanvasGroup> group, bool showing) {
    // Finished fades are cleared out here, on the next request, so that they neither pile up nor
    // pass for running ones.
    std::erase_if(m_fades, [](const PanelFade& fade) { return fade.tween.IsDone(); });
    const auto running = std::ranges::find_if(m_fades, [&](const PanelFade& fade) { return fade.group == group; });
    // With no fade of this manager's on the group, an alpha in between, such as 0.5, means that
    // other code is fading it. At 0 or 1 it is at rest and free to use.
    if (running == m_fades.end()) return group->alpha <= kNearlyClear || group->alpha >= kNearlyOpaque;
    if (running->showing == showing) return false;

    // Completing a tween runs its callbacks, which may show or hide panels and so change m_fades.
    // The tween is therefore copied and its entry erased first, while the iterator is still valid.
    const Tween opposite = running->tween;
    m_fades.erase(running);
    opposite.Complete();
    return true;
}

void UIManager::ShowPanel(Ref<CanvasGroup> group, Action onComplete, CanvasTween tween) {
    if (!group) return;
    if (!MakeWayForFade(group, true)) {
        return Trace("Player", "returning because of fading. current alpha when touched is {}", group->alpha);
    }
    const Ref<CanvasTools> canvas = group->GetComponent<CanvasTools>();
    // This already moves the content off the screen, before the panel can be seen. What is kept is
    // the way back, which is chained after onComplete.
    const Action slideIn = canvas ? PrepareSlide(canvas->parentCanvasTween, tween) : Action();

    // Put on top and switched off for a frame, so that a panel that was showing starts afresh too.
    group->alpha = 0;
    group->SetActive(true);
    group->GetTransform().SetAsLastSibling();
    group->SetActive(false);
    const auto switchOn = [group] {
        if (!group->ActiveInHierarchy()) group->SetActive(true);
    };
    // The delay of one step is what gives the panel its time switched off. The fade's start then
    // switches it on, unless something else has done so meanwhile.
    const Tween fade = Tweens::Fade(group, 1, fadingTime).Delay(Time::kStep).OnStart(group, switchOn);
    m_fades.push_back({group, true, fade.Then(onComplete).Then(slideIn)});
}

void UIManager::HidePanel(Ref<CanvasGroup> group) {
    if (!group || !MakeWayForFade(group, false)) return;
    // The panel stays active until it is fully clear. If ShowPanel comes in between,
    // MakeWayForFade completes this fade, so the switching off happens before the showing begins
    // and cannot undo it.
    const Tween fade = Tweens::Fade(group, 0, fadingTime).OnComplete(group, [group] { group->SetActive(false); });
    m_fades.push_back({group, false, fade});
}

void UIManager::SetThisAsForParentsCanvas(Ref<ForParentsMultimenu> forParentsCanvas) {
    forParentsCanvasTools = forParentsCanvas;
    if (forParentsCanvas) SetOverlayOrder(*forParentsCanvas);
}

void UIManager::SetOverlayOrder(const Node& canvasObject) {
    if (const Ref<Canvas> canvas = canvasObject.GetComponent<Canvas>()) canvas->order = kOverlayOrder;
}

void UIManager::SetSortingOrderAndDesactivate(Ref<Node> canvasTools) {
    if (!canvasTools) return;
    SetOverlayOrder(*canvasTools);
    canvasTools->SetActive(false);
}

void UIManager::OpenOnBoardingScreen() {
    // The flag is set before loading starts, so a second call during the load does not create a
    // second screen. A failed load clears it, and the screen can be asked for again.
    if (std::exchange(onBoardingScreenIsOpen, true)) return;
    const std::string address = Constants::Addressables::OnBoardingTemplate();
    const auto show = [address](AssetRef<Template> screen) {
        const Ref<SceneObject> instance = Instantiate(screen);
        instance->SetName(address);
        instance->GetTransform().SetAsLastSibling();
    };
    AddressablesManager::LoadAssetAsync<Template>(address, {this, show},
                                                  {this, [this] { onBoardingScreenIsOpen = false; }});
}

}  // namespace QY
