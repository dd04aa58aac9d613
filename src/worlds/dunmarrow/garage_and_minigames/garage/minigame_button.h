#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "worlds/dunmarrow/driving/input/interactable.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/ping_pong_rotation_in_random_time.h"

namespace Engine {
class Button;
}

namespace DM {

/// A hand that shows the child what to do, until a minigame's button is used.
class IPlacingHint {
public:
    virtual void StopHint() = 0;

protected:
    ~IPlacingHint() = default;
};

/// The base of the big sprite buttons of the minigames: they rock now and then, swell while they are pressed, and take
/// the back button away when they are used. Such a button must be the foremost collider where it is.
class MinigameButton : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<MinigameButton>& type);

    /// Lets the screen scaler on its object, if there is one, fit it again.
    void EnableScaler();

    float scaleTime = 0.2f;  ///< seconds
    float sumScale = 0.5f;   ///< added while it is pressed
    bool endPingPongMovements = false;
    Engine::Vec2 randomTimerMoveRange{2, 5};  ///< seconds between its rockings
    float rotationDestination = 15;
    float rotationTime = 0.2f;
    int numOfRotations = 5;
    // The scene's first, when they are not set.
    Engine::Ref<IPlacingHint> dragAndDropTutorial;
    Engine::Ref<Engine::Button> goBackButton;

protected:
    void Start() override;
    void Update() override;

    /// Touches are ignored meanwhile.
    static bool LoadingScreenShows();
    Engine::Vec3 FingerPosition() const;
    bool IsUnderFinger() const;
    void Swell(Engine::Ease ease);
    void Shrink(Engine::Ease ease);
    void SlideBackButton(bool interactable, float anchoredX);
    /// Stops the hint and, if it is asked to, the scene's wiggles.
    void CalmScene();

    bool m_isSelected = false;

private:
    Engine::Vec3 m_originalScale{1};
    RandomPause m_pause;
};

}  // namespace DM
