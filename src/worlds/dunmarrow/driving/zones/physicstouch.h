#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace Engine {
class Renderer;
class RigidBody;
class TargetJoint;
}  // namespace Engine

namespace DM {

class DesactivateInteractableOnScreenLimits;

/// Something that lies about the road, to be picked up, thrown and run into. It sleeps until it comes on screen, and
/// is destroyed once the player is far away.
class Physicstouch : public Engine::Behaviour,
                     public Interfaces::IInteractable,
                     public Engine::ICollisionListener,
                     public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<Physicstouch>& type);

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    bool IsLooseProp() const override { return true; }

    /// Lets it fall through the ground, to clear the road.
    void MakeDisappearFromScreen();
    /// From now on it passes through the vehicles.
    void DisableCollisions();
    bool IsInView() const;

    float touchObjectDist = 1.2f;  ///< a finger this near takes it; times its scale
    bool throughCarAfterCol = false;
    float throughCarAfterColTimer = 1;  ///< seconds
    bool repulseOnCol = false;          ///< the first hit sends it flying
    std::vector<SoundString> onGroundTouchSound;
    std::vector<SoundString> onCarTouchSound;

    bool hasBeenActivated = false;  ///< it has been on screen
    bool isLifted = false;

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void SetParent();
    void WakeIfOnScreen();
    void Squash();
    void HandFingerToCar();
    void OnHitByCar(const Engine::Collider& part);

    Engine::Ref<Engine::Renderer> rend;
    Engine::Ref<Engine::TargetJoint> spring;
    Engine::Ref<Engine::RigidBody> rigidbodyComp;
    Engine::Ref<DesactivateInteractableOnScreenLimits> des;
    Engine::Vec3 startScale{1};
    bool firstSecondsAfterEnteringScreen = true;  ///< it settles on the ground without a sound
    float groundSoundTimer = 0;                   ///< seconds since that sound
    float carSoundTimer = 0;
};

}  // namespace DM
