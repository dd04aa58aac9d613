#pragma once

#include <array>

#include "app_shell/ui/popups/popup_base_animation.h"

/// The frog that waves, blinks and now and then shuts its mouth.
class PopupFrogAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupFrogAnimation>& type);

    void Play() override;

    std::array<Part, 2> eyesPivot;
    Part mouth, arm;

private:
    void Start() override { Play(); }
    void OnEnable() override;

    Engine::Vec2 m_mouthRandomTime{2, 6};  ///< seconds, from and to
    Engine::Vec2 m_eyesRandomTime{4, 8};
};
