#pragma once

#include "app_shell/welcome/welcome_questions_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/utilities/timer_handler.h"

/// For developers: lets buttons open the popups that neither a screen nor `OpenPopupOnClick` does.
class SparePopups : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SparePopups>& type);

    /// The minutes chosen start a countdown on `timer`, shown on `timerCaption`; at its end play time is up.
    void OpenTimer();
    /// The chosen language holds until the app closes.
    void OpenLanguageChoice();
    /// As when the play time is up: it can only be left through its own keys.
    void OpenDisableTimer();
    /// It keeps coming back for the rest of the run.
    void OpenGetNewVersion();
    /// As a load that has ended would.
    void CloseWaitingOzzimarAfter(float seconds);
    /// The welcome questions, to be left the given way. The answers count as the app's own.
    void OpenWelcome(WelcomeQuestionsController::QuestionEndingAnimationType ending);

    Engine::AssetRef<Engine::Template> welcome;
    Engine::Ref<QY::TimerHandler> timer;
    Engine::Ref<Engine::Text> timerCaption;

private:
    void Start() override;
    void SetTimer(int minutes);
    void StopTimer();

    std::string m_timerWords;
};
