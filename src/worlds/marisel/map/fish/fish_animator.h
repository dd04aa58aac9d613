#pragma once

#include "engine/math/bounds.h"
#include "framework/input/update_depends_on_player_distance.h"

namespace WX {

/// Makes a fish swim where it is: the body bobs and tilts, the fins flap and the tail beats, each fish at its own pace,
/// and only while it is on the screen.
class FishAnimator : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<FishAnimator>& type);

    enum class AnimationFishType { scale = 0, rotationY = 1, rotationZ = 2 };

    void OnUpdate() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }

    bool allowMovement = true;
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> fin;
    Engine::Ref<Engine::Transform> fin2;
    Engine::Ref<Engine::Transform> tail;
    Engine::Vec2 amplitude{0.4f, 0.6f};
    Engine::Vec2 frequency{5.5f, 6.5f};  ///< radians a second
    bool upMovementIsDiagonal = true;
    Engine::Vec2 upModifier{0.2f, 0.35f};
    Engine::Vec2 bodyRotationMultiplier{0.5f, 1.5f};
    AnimationFishType finAnimation = AnimationFishType::scale;
    AnimationFishType tailAnimation = AnimationFishType::scale;
    float detailsFrequencyMultiplier = 1;
    float tailMaxRotation = 60;  ///< degrees
    float finMaxRotation = 35;
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;

private:
    void Start() override;
    void OnDestroy() override;
    void Swing(Engine::Transform& part, Engine::Vec3 startEuler, float degrees, AnimationFishType kind);

    Engine::Vec3 finStartEuler{0}, fin2StartEuler{0}, tailStartEuler{0}, startBodyLocalPos{0};
    float random_amplitude = 0.5f, random_frequency = 6, random_upModifier = 0.3f, random_bodyRotationMultiplier = 1;
};

}  // namespace WX
