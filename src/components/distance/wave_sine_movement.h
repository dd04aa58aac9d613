#pragma once

#include "components/distance/updater_on_distance_behaviour.h"

/// Bobs and rocks its object. With `useLocalPos` the bobbing axes swing round 0, not round where the object was put:
/// place a parent, or turn that off.
class WaveSineMovement : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<WaveSineMovement>& type);

    void ResetStartPosition(Engine::Vec3 worldPos);

    void OnUpdate() override;

    bool move = true;
    bool updateOnPlayerDistance = true;  ///< off, it moves in every frame, wherever it is
    Engine::Vec2 movementVector{0, 1};   ///< an axis of weight 0 is left alone
    bool useLocalPos = true;
    float movementAmplitude = 0.1f;  ///< units
    float movementFrequency = -1;    ///< radians a second
    float rotationAmplitude = 0;     ///< degrees
    float rotationFrequency = 0;     ///< radians a second

private:
    void OnStart() override;
    void Update() override;
    bool DependsOnDistance() const override { return updateOnPlayerDistance; }
    void Bob();
    void Rock();
    float Sine(float frequency) const;

    Engine::Vec3 m_startPos{0};
    float m_startRot = 0;
    double m_time = 0;
};
