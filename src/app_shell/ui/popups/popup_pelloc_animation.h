#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// The gate's guard. Its lights flash, and when it is tapped it drives off and comes back from the other side.
class PopupPellocAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupPellocAnimation>& type);

    void ResetAnimation() override;
    void Play() override;
    /// It stays away until it is next enabled.
    void PlayPellocGoOutAnimation();
    Engine::Tween PlayPellocGoodAnswerAnimation();

    Engine::Ref<Engine::Image> redLight, blueLight;
    Part leftEye, rightEye, eyebrows, mouth;
    Engine::Ref<Engine::Button> pellocButton;
    Engine::Vec2 startAnchorPosition{-69.89f, 34.412f};

private:
    void Wake() override;
    void OnEnable() override;
    void OnPellocClicked();
    Engine::Routine DriveRound();

    Engine::RoutineHandle m_drive;
    bool m_isEndingAnimation = false;
};
