#pragma once

#include "app_shell/ui/canvas_tween.h"
#include "engine/core/callback.h"
#include "framework/analytics/engine_analytics_manager.h"

/// The way to the parental gate, whichever panel that is at the moment. It holds nothing, so that it can be called
/// without an instance; where there is no gate, nothing that it guards happens.
class VerificationPanelTools : public Engine::Object {
public:
    using Action = Engine::Callback<>;

    /// With `blockCalculatorAfterGoodAnswer`, a good answer also passes the requests of the next few seconds.
    static void OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction = {},
                               bool blockCalculatorAfterGoodAnswer = false);
    /// `analyticsResult` says what the parent is on the way to.
    static void OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                               QY::VerifTestResult analyticsResult, bool blockCalculatorAfterGoodAnswer = false);
    static void OpenCalculatorAndSetToOpenCanvas(Engine::Ref<Engine::CanvasGroup> canvasToOpen,
                                                 Action onPanelOpenedAction, QY::CanvasTween tween,
                                                 bool blockCalculatorAfterGoodAnswer = false);

    // Each runs once: the first when the gate closes for any reason, the second only for its close buttons.
    static void SetOnCloseCalculatorAction(Action action);
    static void SetOnCanceledCalculatorAction(Action action);

    static Engine::Ref<Engine::CanvasGroup> GetCanvasGroup();
    static void BlockCalculatorForTimeDefault();
    static void StopBlockingCalculator();
};
