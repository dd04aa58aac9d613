#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

/// A character by the road: it idles, and performs when it is tapped. The tap does not drive the vehicle.
/// Times are seconds.
class Animationtouch : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<Animationtouch>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    /// Does nothing while it is performing.
    void LaunchTouchAnim();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;  ///< the first on or below it by default
    std::string idleAnimationName;
    bool idleLooping = false;
    float idleAnimFrequencyMin = 0.1f;  ///< the idle starts anew after a time between these two
    float idleAnimFrequencyMax = 0.2f;
    float skipIdleAnimToSecond = 0;
    SoundString idleAnimationSound;

    std::string touchAnimationName;
    bool touchLooping = false;  ///< it then never idles again
    float skipTouchAnimToSecond = 0;
    SoundString touchAnimationSound;
    bool destroyAfterTouch = false;
    bool allowCarMovementTrueOnAnimationFinished = true;
    bool touchRunAtScreen = false;    ///< it also performs as it comes to the middle of the screen
    float touchRunAtScreenCrop = 20;  ///< percent of the width, on each side of that middle
    bool moveAtTouch = false;         ///< to its child "moveTransform"
    float moveTime = 1;

private:
    void Start() override;
    void Update() override;

    void Idle();
    void PerformInMiddleOfScreen();
    void OnAnimationFinishedAction();

    Engine::Ref<Engine::Collider> col;
    float idleAnimTimer = 0;
    bool isFirstIdle = true;
    bool isAnimBlocked = false;  ///< it is performing
    bool autoAnimLaunched = false;
};

}  // namespace DM
