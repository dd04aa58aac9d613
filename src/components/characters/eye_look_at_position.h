#pragma once

#include "components/distance/updater_on_distance_behaviour.h"
#include "framework/modular/variables.h"

/// A pupil that watches a shared position.
class EyeLookAtPosition : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<EyeLookAtPosition>& type);

    void OnUpdate() override;

    Engine::AssetRef<QY::Modular::Vector3Variable> position;
    Engine::Ref<Engine::Transform> eyesCenter;  ///< none: the parent
    float maxDistance = 1;                      ///< local units from its rest
    float speedStep = 0.1f;                     ///< local units a frame
    float minDistanceToUpdate = 1.5f;           ///< world units; it rests while the position is nearer

private:
    void OnStart() override;
    Engine::Vec3 LocalGoal() const;

    Engine::Vec3 m_startLocalPos{0};
};
