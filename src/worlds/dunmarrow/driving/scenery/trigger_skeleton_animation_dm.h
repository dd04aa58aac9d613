#pragma once

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/contacts.h"
#include "engine/skeleton/skeleton_animation.h"

namespace DM {

/// A building that sleeps on the first frame of its animation until a vehicle drives into this box. It then plays it
/// and idles, and falls asleep again once the box on the skeleton's object is off screen.
class TriggerSkeletonAnimationDM : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<TriggerSkeletonAnimationDM>& type);

    void OnExitScreen();

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;  ///< on, below or above it by default
    std::string animationName;
    std::string idleAnimationName;
    bool firstEntry = true;  ///< it is asleep

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { OnExitScreen(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    void WakeUp();
    void Idle() { skeletonAnimation->SetAnimationName(idleAnimationName); }

    Engine::Ref<Engine::BoxCollider> buildingBoxCol;
    bool startDone = false;
};

}  // namespace DM
