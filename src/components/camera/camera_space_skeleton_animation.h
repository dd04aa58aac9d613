#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/sound/sound_string.h"

/// A character that comes up to the camera, rides with it for one animation, and then goes back or hides.
class CameraSpaceSkeletonAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraSpaceSkeletonAnimation>& type);

    /// Ignored, with its collider off, until the character is back.
    void PlayAnimation();
    void AllowAnim() { SetReady(true); }

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string animationName;
    Engine::Vec3 startCameraLocalPosition{0};  ///< where it performs
    bool setCustomZPosition = false;
    float zPosition = 0;  ///< in the world
    SoundString soundToPlay;
    bool launchEvent = false;
    Engine::AssetRef<QY::Modular::GameEvent> eventToLaunch;
    float eventDelay = 0;           ///< seconds
    bool hideWhenNotInZone = true;  ///< off, it idles in its place, and flies to the camera and back
    std::string idleAnimation;

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void SetReady(bool ready);
    void Perform();
    void LeaveCamera();
    void FlyHome();

    Engine::Ref<Engine::Transform> m_animParent;
    Engine::Vec3 m_startLocalPosition{0};
    Engine::Tween m_flight;
    bool m_allowAnim = true;
};
