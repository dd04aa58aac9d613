/*
 * Carries the life that all gates share: enabling one asks a question, and a variant can hand the
 * outcome to Reward or Refuse. Reward plays the feedback and ends in Pass, while Refuse shakes the
 * panel, flashes the line and leaves it to the variant whether to ask again. Close is the common
 * way out and takes effect once per showing. Two flags steer this: m_takesAnswers shuts out clicks
 * after a good answer, and m_closing stops late steps.
 */
#include "app_shell/parents/parents_verification.h"

#include "app_shell/ui/popups/popup_pelloc_animation.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/ga_manager.h"

using namespace Engine;
using namespace QY;

namespace {

constexpr float kFlashSeconds = 0.25f;  ///< each way
constexpr float kFlashScale = 1.25f, kSqueezeScale = 0.9f;
constexpr float kTiltDegrees = 3;

Tween Flash(Ref<Text> line, Color color) {
    Tweens::Tint(line, color, kFlashSeconds).Easing(Ease::InOutSine);
    // Only this scale tween is returned for waiting; it swings back, but the tint stays, so the
    // caller must restore the colour.
    return Tweens::Scale(line, kFlashScale, kFlashSeconds).From(1.f).Easing(Ease::InOutSine).PingPong(1);
}

}  // namespace

void ParentsVerification::Describe(Type<ParentsVerification>& type) {
    type.Base<UiElement>();
    type.Field("secondsToLeaveCalculatorBlocked", &ParentsVerification::secondsToLeaveCalculatorBlocked);
    type.Field("closeButtons", &ParentsVerification::closeButtons);
    type.Field("mainPanel", &ParentsVerification::mainPanel);
    type.Operation("Close", &ParentsVerification::Close);
    type.Operation("Cancel", &ParentsVerification::Cancel);
}

void ParentsVerification::Wake() {
    if (!mainPanel) mainPanel = FindChild("MainPanel");
    ButtonWiring::Add(closeButtons, {this, &ParentsVerification::Cancel});
}

void ParentsVerification::RegisterAsGate() {
    UIManager::SetOverlayOrder(*this);
    const auto enter = [this] { UIManager::Instance()->ParentsVerificator = this; };
    // The gate may wake before the UI manager exists; then it registers once the manager is
    // initialized.
    if (UIManager::Instance()) return enter();
    UIManager::OnInitializedSingleton().Add(this, enter);
}

void ParentsVerification::OnEnable() {
    m_takesAnswers = true;
    m_closing = false;
    AskQuestion();
}

void ParentsVerification::Update() {
    if (Input::KeyWentDown(Key::Escape) && UIManager::IsGateInFront()) Close();
}

void ParentsVerification::Close() {
    // A repeated call ends here, so the return event and OnClose are not sent twice while the
    // panel is going away.
    if (std::exchange(m_closing, true)) return;
    m_takesAnswers = false;
    GAManager::LogReturnEvent("calculator", true, true);
    if (UIManager::Instance()) UIManager::Instance()->HidePanel(GetCanvasGroup());
    // Emptied before it is called, so the callback runs once and may itself set a new one.
    std::exchange(OnClose, {})();
}

void ParentsVerification::Cancel() {
    Close();
    std::exchange(OnCanceled, {})();
}

void ParentsVerification::AcknowledgeGoodAnswer() {
    m_takesAnswers = false;
    GAManager::LogCalculatorEvent("goodanswer");
    PlayShellSound(&SoundManagerSettings::PlayCalculatorOnGoodAnswerSound);
}

void ParentsVerification::Pass() {
    OnGoodAnswerCallback();
    Close();
}

Routine ParentsVerification::Reward(Ref<Text> line, Color color, Ref<PopupPellocAnimation> character, int retries,
                                    TestType testType) {
    AcknowledgeGoodAnswer();
    Flash(line, color);
    co_await character->PlayPellocGoodAnswerAnimation();
    if (m_closing) co_return;  // cancelled meanwhile
    EngineAnalyticsManager::SendEvent_TestPassed(retries, testType);
    Pass();
}

void ParentsVerification::AcknowledgeBadAnswer(const Shake& shake) {
    GAManager::LogCalculatorEvent("badanswer");
    OnBadAnwerCallback();
    PlayShellSound(&SoundManagerSettings::PlayCalculatorErrorSound);
    if (!mainPanel) return;

    // An unfinished shake is brought to its end first, so the new one does not start from a
    // half-tilted pose.
    Tweens::Complete(mainPanel);
    Tweens::Scale(mainPanel, kSqueezeScale, shake.squeezeSeconds).Easing(Ease::InOutSine).PingPong(1);
    Tweens::RotateLocal(mainPanel, kTiltDegrees, shake.tiltSeconds)
        .Easing(Ease::InOutBounce)
        .Loops(shake.tilts, Loop::Yoyo)
        .OnComplete(this, [this] { mainPanel->SetLocalRotation(kNoRotation); });
}

// The buttons are taken by value because the coroutine still needs them after the flash, about
// half a second later.
Routine ParentsVerification::Refuse(Ref<Text> line, Color color, ButtonWiring::Buttons buttons) {
    AcknowledgeBadAnswer({.squeezeSeconds = 0.15f, .tiltSeconds = 0.055f, .tilts = 4});
    ButtonWiring::SetInteractable(buttons, false);
    co_await Flash(line, color);
    ButtonWiring::SetInteractable(buttons, true);
}
