#pragma once

#include "engine/math/bounds.h"
#include "engine/render/sorting_layer.h"
#include "framework/input/update_depends_on_player_distance.h"

namespace Engine {
class SpriteRenderer;
}

namespace WX {

class FishAnimator;
class FollowingFishGroup;

/// How a follower moves.
enum class FollowMovementType { Horizontal = 0, Vertical = 1, All = 2, None = 3 };

/// A fish that, while the submarine is in its zone, takes a place round the submarine and swims after it, faster the
/// farther it is; it never leaves its zone, and waits at its edge once the submarine has gone.
class FollowPlayerInZone : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<FollowPlayerInZone>& type);

    void OnUpdate() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }
    void FollowTarget();
    void LookAtTarget();

    Engine::Ref<Engine::Transform> currentTarget;
    FollowMovementType movementType = FollowMovementType::Horizontal;
    float speed = 10;
    Engine::Vec2 startAndEndDistancesToAccelerate{10, 20};
    Engine::Vec2 followingZoneOffset{0};
    Engine::Vec2 followingZoneSize{0};
    bool lookAtTarget = false;
    Engine::Ref<Engine::Transform> rotationZPivot;
    Engine::Ref<Engine::Transform> rotationXPivot;
    float targetRotationSpeed = 0.8f;
    bool useSinWave = false;
    float sinAmplitude = 1;
    float sinFrequency = 1;
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;

private:
    void Start() override;
    void OnDestroy() override;
    void FreeSlot();

    /// The zone keeps its place on the map: it moves with the follower's parent, which a looping map carries round.
    void KeepZoneWithParent();

    bool followTarget = true;
    float deltaSpeed = 1;
    float distance = 0;
    float leftLimit = 0, rightLimit = 0, topLimit = 0, bottomLimit = 0;
    Engine::Vec3 m_zoneAnchor{0};  ///< where the parent stood when the limits were last right
    Engine::Ref<FishAnimator> m_fishAnimator;
    bool m_lastFollowTarget = false;
    int m_currentSlotIndex = -1;
};

/// One fish of a shoal.
class FollowingFish : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FollowingFish>& type);

    void FollowTarget(const FollowingFishGroup& group);
    void LookAtTarget(const FollowingFishGroup& group);

    Engine::Ref<Engine::Transform> currentTarget;
    Engine::Ref<Engine::Transform> rotationZPivot;
    Engine::Ref<Engine::Transform> rotationXPivot;
    Engine::Ref<Engine::SpriteRenderer> bodyRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> frontRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> backRenderers;
    int slotIndex = -1;
    Engine::Vec3 targetPosition{0};  ///< the zero vector: nowhere

private:
    void Start() override;

    Engine::Ref<FishAnimator> m_fishAnimator;
    float distance = 0;
    float deltaSpeed = 0;
};

/// A zone whose fish follow the submarine together while it is inside, each in a place of its own round it.
class FollowingFishGroup : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<FollowingFishGroup>& type);

    void OnUpdate() override;
    void OnEndedUpdating() override;
    bool UseCustomBounds() const override { return m_useCustomBounds; }
    void SetFishLayers();

    FollowMovementType movementType = FollowMovementType::All;
    float speed = 5;
    Engine::Vec2 startAndEndDistancesToAccelerate{1, 5};
    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;
    int sortingOrderStartValue = 0;
    Engine::Vec2 followingZoneOffset{0};
    Engine::Vec2 followingZoneSize{10, 10};
    bool lookAtTarget = true;
    float rotationSpeed = 2.5f;
    bool useSinWave = false;
    float sinAmplitude = 1;
    float sinFrequency = 1;
    bool m_useCustomBounds = false;
    Engine::Bounds m_bounds;
    std::vector<Engine::Ref<FollowingFish>> followingFish;

private:
    void Start() override;
    void OnDestroy() override;
    void Release(FollowingFish& fish, bool keepPlace);
    /// The zone and the places that the fish return to move with the shoal, which a looping map carries round.
    void KeepZoneWithShoal();

    bool followTarget = false;
    float leftLimit = 0, rightLimit = 0, topLimit = 0, bottomLimit = 0;
    Engine::Vec3 m_zoneAnchor{0};  ///< where the shoal stood when the limits were last right
    bool m_lastFollowTarget = false;
    int m_currentSortingOrder = 0;
};

}  // namespace WX
