#pragma once

#include <array>

#include "engine/scene/behaviour.h"

/// Bends a shoulder and an elbow so that a hand reaches for this object.
class IKSolver2D : public Engine::Behaviour {
public:
    enum class UpdateModeTypes { Always, OnlyOnTransformChange, Manual };

    static void Describe(Engine::Type<IKSolver2D>& type);

    void UpdateIK();
    bool ShouldUpdate() const;
    bool AreSettingsValid() const { return static_cast<bool>(Shoulder()); }
    Engine::Ref<Engine::Transform> Elbow() const { return IKChainStart ? IKChainStart->Parent() : nullptr; }
    Engine::Ref<Engine::Transform> Shoulder() const { return Elbow() ? Elbow()->Parent() : nullptr; }
    bool IsIKHandleInRange() const { return m_inRange; }

    Engine::Ref<Engine::Transform> IKChainStart;  ///< the hand: a child of the elbow, which is a child of the shoulder
    float AngleC = 0;                             ///< degrees of the last bend at the shoulder
    bool InvertIK = false;                        ///< bends the other way
    UpdateModeTypes UpdateMode = UpdateModeTypes::Always;

private:
    /// Of the handle and the hand, which moves with the rest of the arm.
    using Versions = std::array<uint32_t, 2>;

    void Update() override;
    Versions CurrentVersions() const { return {GetTransform().WorldVersion(), IKChainStart->WorldVersion()}; }
    void BendShoulder(float reach, float upper, float lower);

    Versions m_solvedVersions{};
    bool m_inRange = false;
};
