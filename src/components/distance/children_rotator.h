#pragma once

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/tween/tween.h"

/// Spins all its children anticlockwise, and pauses while far away.
class ChildrenRotator : public UpdaterOnDistanceBehaviour {
public:
    static void Describe(Engine::Type<ChildrenRotator>& type);

    ChildrenRotator() { useCustomBounds = true; }

    void OnStartUpdating() override;
    void OnEndedUpdating() override { m_sequence.Pause(); }

    float rotationTime = 5;  ///< seconds a turn
    bool setRandomRotationAtStart = true;

private:
    void BuildSequence();

    Engine::Sequence m_sequence;
};
