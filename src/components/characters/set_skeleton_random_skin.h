#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"

/// Dresses a skeleton in one of a list of skins.
class SetSkeletonRandomSkin : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetSkeletonRandomSkin>& type);

    void SetRandomSkin();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<std::string> randomSkins;
    bool setAtStart = false;  ///< a second after it

private:
    void Start() override;
};
