#pragma once

#include "components/distance/updater_on_distance_behaviour.h"

/// Keeps its object's world rotation while the parent turns: the cabin of a big wheel.
class FreezeRotationOnDistanceUpdater : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<FreezeRotationOnDistanceUpdater>& type);

    FreezeRotationOnDistanceUpdater() { useCustomBounds = IsUpdating = true; }

    void OnUpdate() override { GetTransform().SetRotation(m_rotation); }

    bool setToZero = false;  ///< upright, instead of as it starts

private:
    void OnStart() override { m_rotation = setToZero ? Engine::kNoRotation : GetTransform().Rotation(); }

    Engine::Quat m_rotation = Engine::kNoRotation;
};
