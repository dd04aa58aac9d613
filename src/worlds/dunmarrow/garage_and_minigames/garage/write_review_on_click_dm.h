#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace DM {

/// On a UI button: opens the app's rate-us popup.
class WriteReviewOnClickDM : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<WriteReviewOnClickDM>& type);

    void OnButtonClicked();

    bool useCalculator = true;  ///< the parents' question comes first
    bool logEvent = true;
    std::string eventName = "click_like_TYPE";
    std::string screenName = "mainMenu";

private:
    void Start() override;
};

}  // namespace DM
