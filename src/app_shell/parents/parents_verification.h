#pragma once

#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/button_wiring.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"

class PopupPellocAnimation;

/// The base of the parental gate's panels: a question that a small child cannot answer. Callers go through
/// `VerificationPanelTools`.
class ParentsVerification : public Engine::UiElement {
public:
    using Action = Engine::Callback<>;

    static void Describe(Engine::Type<ParentsVerification>& type);

    virtual bool IsGoodAnswer(int answer) const = 0;
    virtual void Close();
    /// What the close buttons do. The back key only closes.
    void Cancel();

    Engine::Ref<Engine::CanvasGroup> GetCanvasGroup() { return GetOrAddComponent<Engine::CanvasGroup>(); }

    float secondsToLeaveCalculatorBlocked = 8;
    ButtonWiring::Buttons closeButtons;
    Engine::Ref<Engine::Transform> mainPanel;  ///< shaken by a wrong answer; the child "MainPanel" by default

    VerificationPanelTools parentsVerificationTools;
    Action OnGoodAnswerCallback, OnBadAnwerCallback;  ///< replaced at each opening
    Action OnClose, OnCanceled;                       ///< each runs once

protected:
    static constexpr int kMaxTries = 3;

    struct Shake {
        float squeezeSeconds;  ///< each way
        float tiltSeconds;
        int tilts;
    };

    /// Makes this the UI manager's gate.
    void RegisterAsGate();
    /// Starts over: the panel has just been shown.
    virtual void AskQuestion() = 0;
    /// False once the gate has been passed or is closing.
    bool TakesAnswers() const { return m_takesAnswers; }

    void AcknowledgeGoodAnswer();
    /// Runs the guarded action and closes.
    void Pass();
    /// The same after a little celebration, with a report of how the gate was passed.
    Engine::Routine Reward(Engine::Ref<Engine::Text> line, Engine::Color color,
                           Engine::Ref<PopupPellocAnimation> character, int retries, QY::TestType testType);
    void AcknowledgeBadAnswer(const Shake& shake);
    /// Shakes the panel, and locks the buttons until the line has flashed.
    Engine::Routine Refuse(Engine::Ref<Engine::Text> line, Engine::Color color, ButtonWiring::Buttons buttons);

    void Wake() override;

private:
    void OnEnable() final;
    void Update() final;

    bool m_takesAnswers = false;
    bool m_closing = false;
};
