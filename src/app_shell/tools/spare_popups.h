#pragma once

#include "app_shell/welcome/welcome_questions_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

/// For developers: lets buttons open the popups that neither a screen nor `OpenPopupOnClick` does.
class SparePopups : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SparePopups>& type);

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
};
