#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}

class ZevivoduvRollcleanerV2;

/// One soap bubble of the roller's pool. Laid out hidden over a vehicle, shown as the roller passes, and once the
/// shower's water reaches it (or it is told to wash off by itself) it waits a moment, shrinks, sinks and goes back.
class ZevivoduvBubbleSpawnedV2 : public Engine::Behaviour {
public:
    /// How the roller moves the bubbles that are washing off, all with the same numbers.
    struct BubbleMovementJob {
        float reduceBubbleSpeed = 0.5f;
        float goDownDeltaVel = 1;
        float deltaTime = 0;

        void Execute(Engine::Transform& bubble) const;
    };

    static void Describe(Engine::Type<ZevivoduvBubbleSpawnedV2>& type);

    void ResetToInitialState();
    void SetCleaning(bool cleaning);
    /// Whether an active drop lies within reach, in x and in y.
    bool CheckRainCollisionByDistance(const std::vector<Engine::Ref<Engine::Transform>>& rainDrops) const;
    /// Whether a collider of the rain's layers overlaps the bubble's reach.
    bool OverlapBubbleWithRain() const;

    Engine::Ref<Engine::SpriteRenderer> SpriteRend() const { return m_spriteRend; }
    void SetSpriteRend(Engine::Ref<Engine::SpriteRenderer> renderer) { m_spriteRend = renderer; }
    void SetRollCleaner(Engine::Ref<ZevivoduvRollcleanerV2> roller) { m_rollCleaner = roller; }
    /// Any value asks it to wash off on its next frame.
    void SetAutoClean(bool /*any*/) { m_autoClean = true; }
    bool Cleaning() const { return m_cleaning; }
    int AnimationIndex() const { return m_animationIndex; }
    bool IsShown() const;
    void SetShown(bool shown);

    Engine::Ref<Engine::SpriteRenderer> m_spriteRend;
    Engine::LayerMask showerColliderMask;
    Engine::Vec2 randomMinMaxTimeToClean{1, 3};  ///< seconds of shrinking
    float reduceBubbleSpeed = 0.5f;              ///< scale a second
    float goDownDeltaVel = 1;                    ///< units a second
    float m_distanceToCheckCollision = 0.25f;

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;

    Engine::Ref<ZevivoduvRollcleanerV2> m_rollCleaner;
    float m_maxTime = -1;
    float m_timer = 0;
    bool m_autoClean = false;
    float m_waitTimer = 0;
    float m_timeToDisappear = 0.2f;
    bool m_cleaning = false;
    int m_animationIndex = -1;
    Engine::Vec3 m_startScale{1};
};
