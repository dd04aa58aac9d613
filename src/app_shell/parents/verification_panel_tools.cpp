/*
 * Puts a question in front of an action: the caller's callbacks are hung on the UI manager's
 * current gate, whose panel is then shown, and the gate runs them later. A recent good answer can
 * open a time window in which the action runs at once, without a question. The gate is looked up
 * afresh on each call, since this class keeps no state of its own.
 */
#include "app_shell/parents/verification_panel_tools.h"

#include "app_shell/parents/parents_verification.h"
#include "app_shell/ui/shell_sound.h"
#include "app_shell/ui/ui_manager.h"
#include "framework/analytics/ga_manager.h"

using namespace Engine;
using namespace QY;

namespace {

Ref<ParentsVerification> Gate() { return UIManager::Instance() ? UIManager::Instance()->ParentsVerificator : nullptr; }

}  // namespace

void VerificationPanelTools::OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                                            bool blockCalculatorAfterGoodAnswer) {
    // Inside the window the action runs right here, before the caller gets control back, and the
    // panel, the sound and the analytics are skipped.
    if (UIManager::Instance() && UIManager::Instance()->CalculatorIsBlocked()) return onGoodReponseAction();

    if (const Ref<ParentsVerification> gate = Gate()) {
        UIManager::Instance()->ShowPanel(gate->GetCanvasGroup());
        const auto onGoodAnswer = [onGoodReponseAction, blockCalculatorAfterGoodAnswer] {
            // The window starts after the action, so a request made within the action itself still
            // meets the question.
            onGoodReponseAction();
            if (blockCalculatorAfterGoodAnswer) BlockCalculatorForTimeDefault();
        };
        gate->OnGoodAnswerCallback = {gate, onGoodAnswer};
        // Replaced even when empty, so that the action of an earlier opening cannot run for this
        // one.
        gate->OnBadAnwerCallback = std::move(onBadAnswerAction);
    }
    PlayShellSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
    GAManager::LogStartEvent("calculator", true, true);
    GAManager::SetCurrentScreen(ScreenType::calculator_screen);
}

void VerificationPanelTools::OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                                            VerifTestResult analyticsResult, bool blockCalculatorAfterGoodAnswer) {
    EngineAnalyticsManager::SetTestPassedResult(analyticsResult);
    OpenCalculator(std::move(onGoodReponseAction), std::move(onBadAnswerAction), blockCalculatorAfterGoodAnswer);
}

void VerificationPanelTools::OpenCalculatorAndSetToOpenCanvas(Ref<CanvasGroup> canvasToOpen, Action onPanelOpenedAction,
                                                              CanvasTween tween, bool blockCalculatorAfterGoodAnswer) {
    const auto open = [canvasToOpen, onPanelOpenedAction, tween] {
        UIManager::Instance()->ShowPanel(canvasToOpen, {}, tween);
        onPanelOpenedAction();
    };
    // A wrong answer has no action here; the canvas simply stays unopened.
    OpenCalculator({canvasToOpen, open}, {}, blockCalculatorAfterGoodAnswer);
}

void VerificationPanelTools::SetOnCloseCalculatorAction(Action action) {
    if (Gate()) Gate()->OnClose = std::move(action);
}

void VerificationPanelTools::SetOnCanceledCalculatorAction(Action action) {
    if (Gate()) Gate()->OnCanceled = std::move(action);
}

Ref<CanvasGroup> VerificationPanelTools::GetCanvasGroup() { return Gate() ? Gate()->GetCanvasGroup() : nullptr; }

void VerificationPanelTools::BlockCalculatorForTimeDefault() {
    // A gate implies a manager, so the one check covers both. The length of the window belongs to
    // the gate: 8 seconds unless its data says otherwise.
    if (Gate()) UIManager::Instance()->BlockCalculatorForTime(Gate()->secondsToLeaveCalculatorBlocked);
}

void VerificationPanelTools::StopBlockingCalculator() {
    if (UIManager::Instance()) UIManager::Instance()->UnblockCalculator();
}
