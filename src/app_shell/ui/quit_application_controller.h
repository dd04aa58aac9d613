#pragma once

#include "engine/scene/behaviour.h"

/// Offers to quit when the back key has nothing else to close. It belongs in the hub.
class QuitApplicationController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<QuitApplicationController>& type);

    /// Allowing takes a moment, so that the press which closed a menu does not also prompt.
    void AllowPrompt(bool allow);
    void AllowPromptTrue() { AllowPrompt(true); }
    void AllowPromptFalse() { AllowPrompt(false); }

    bool allowPrompt = true;
    bool allowForKestrova = false;  ///< off, it never prompts

private:
    void Start() override;
    void Update() override;
    Engine::Task<> FollowParentsArea();
    bool MayPrompt() const;
};
