#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class CircleCollider;
class SpriteRenderer;
}  // namespace Engine

namespace DM {

class Rollcleaner;

/// One soap bubble on the vehicle. Once water has touched it, it shrinks, sinks and goes back to the roller's pool.
class ShowerBubbleSpawned : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ShowerBubbleSpawned>& type);

    void SetRollCleaner(Engine::Ref<Rollcleaner> roller) { m_rollCleaner = roller; }
    void ChangeLayer(int layer) { Owner().SetLayer(layer); }
    void SetShown(bool shown);
    /// It washes off without water.
    void AutoClean() { startAnimation = true; }
    bool StartAnimation() const { return startAnimation; }
    /// Shrinks and sinks by that much time. The roller does this for all its bubbles in one pass.
    void Melt(float seconds);
    void ResetToInitialState();

    Engine::Ref<Engine::CircleCollider> collider;
    Engine::LayerMask showerColliderMask;
    Engine::Vec2 randomMinMaxTimeToClean{1, 3};  ///< seconds of melting
    float timeToDisappear = 0.2f;                ///< seconds from the first drop until it starts to melt
    float reduceBubbleSpeed = 0.5f;              ///< scale a second
    float goDownDeltaVel = 1;                    ///< units a second

private:
    void Wake() override;
    void FixedUpdate() override;

    bool TouchesWater() const;

    Engine::Ref<Rollcleaner> m_rollCleaner;
    Engine::Ref<Engine::SpriteRenderer> m_image;
    Engine::Vec3 m_initialPos{0};
    Engine::Vec3 m_initialScale{1};
    float maxTime = 0;  ///< its own melting time, the same on every vehicle
    float timer = 0;    ///< seconds since the first drop
    bool startAnimation = false;
    bool m_melting = false;
};

}  // namespace DM
