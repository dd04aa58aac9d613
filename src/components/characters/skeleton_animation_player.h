#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"

/// Lets an event play one animation and then another, each once.
class SkeletonAnimationPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SkeletonAnimationPlayer>& type);

    void Play();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string animationToPlay;
    std::string animationToReset;  ///< may be empty
};
