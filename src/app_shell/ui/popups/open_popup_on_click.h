#pragma once

#include "engine/scene/behaviour.h"

/// Makes the button of its object open a popup.
class OpenPopupOnClick : public Engine::Behaviour {
public:
    enum class PopupPanel { no_internet = 4, rate_us, update_mandatory, update_optional, get_notifs, ozzimar };

    static void Describe(Engine::Type<OpenPopupOnClick>& type);

    void OpenPopup();

    PopupPanel panel = PopupPanel::no_internet;

private:
    void Start() override;
};
