#pragma once

#include "engine/scene/behaviour.h"

namespace WX {

/// Keeps a backdrop with the camera, at its own height unless told otherwise.
class CameraBackgroundFollower : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraBackgroundFollower>& type);

    bool blockYPos = true;

private:
    void Wake() override;
    void LateUpdate() override;

    float startingY = 0;
};

/// Keeps an object on the submarine.
class SetPositionSameAsPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetPositionSameAsPlayer>& type);

private:
    void LateUpdate() override;
};

}  // namespace WX
