#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class SkeletonAnimation;
}

namespace DM {

class WheelJointCarMovement;

/// A spring pad: its trigger throws the player's vehicle up, and its skeleton, if it has one, plays along.
class MakeCarJump : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<MakeCarJump>& type);

    void AssignCarScript();

    std::string animationName = "ressort_on";
    std::vector<SoundString> animationSounds;

private:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void SetIsJumpingFalse();

    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
};

}  // namespace DM
