#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

class GeneratePNJ;

/// Keeps its object half-way between the player and the NPC vehicle: something for the camera to look at.
class SetPositionBetweenPlayerAndPNJ : public Engine::Behaviour {
public:
    /// On the other side, the NPC does not draw the object away from the player.
    enum class CamMoveConstraints { None, OnlyIfPNJBehindCar, OnlyIfPNJFrontCar };

    static void Describe(Engine::Type<SetPositionBetweenPlayerAndPNJ>& type);

    Engine::Ref<GeneratePNJ> pnjGenerator;
    CamMoveConstraints camConstraints = CamMoveConstraints::None;
    float smoothTime = 0.1f;  ///< seconds

private:
    void Start() override;
    void Update() override;
    void OnPNJGenerated();

    Engine::Ref<Engine::Transform> pnjCar;
    Engine::Vec3 currentVelocity{0};
};

}  // namespace DM
