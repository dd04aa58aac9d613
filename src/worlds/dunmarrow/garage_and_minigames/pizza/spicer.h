#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/ping_pong_rotation_in_random_time.h"

class FollowBezierCurveBasic;
class PlaceObjectInScreenSpace;

namespace DM {

class PizzaController;

/// A spice shaker, which pours while it is over the pizza. The child carries it there, or taps it and it goes by itself
/// along the curve of the follower on its object. It measures the pizza once, as the scene has it.
class Spicer : public Engine::Behaviour, public Interfaces::IInteractable, public IWiggleGuard {
public:
    static void Describe(Engine::Type<Spicer>& type);

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    bool IsInUse() const override { return isBeignUsed; }

    /// Ends a use, however far it had come, and makes the shaker ready for the next.
    void ResetSpicerState();
    void LeaveCurve();
    bool IsInsidePizza(Engine::Vec2 point) const;
    /// Replaces the fade under way.
    Engine::Tween FadeShadow(float alpha, float timeFactor = 1);

    Engine::Ref<PizzaController> pizza;  ///< by default that above it
    Engine::Ref<Engine::SpriteRenderer> shadow;
    SoundString onClickedSound;
    // Degrees.
    float takenRotation = -35;
    float onPizzaLeftRotation = -165;
    float onPizzaRightRotation = -195;
    // Seconds.
    float takenRotationTime = 0.2f;
    float onPizzaRotationTime = 0.5f;
    float returnToPositionTime = 1;
    float shadowAlphaTime = 0.5f;
    float autoSpicingTime = 6;
    float timeToSpawn = 0.5f;

    Engine::AssetRef<Engine::Template> spawnedIngredient;
    Engine::Ref<Engine::Transform> spawnPosition;  ///< the nozzle
    Engine::Ref<Engine::Transform> spawnsParent;
    bool useRandomCircle = false;  ///< scatters the grains round the nozzle
    float circleRadius = 1;
    bool randomRotationToSpawned = true;

    Engine::Ref<PlaceObjectInScreenSpace> placer;
    bool isBeignUsed = false;  ///< from being picked up until it is back

private:
    /// What its tilt depends on.
    struct Stance {
        bool taken = false;
        bool onPizza = false;
        bool rightOfPizza = false;
    };

    void Wake() override;
    void Update() override;

    void Pour();
    void Tilt(const Stance& now);
    void TurnTo(float degrees, float seconds, Engine::Ease ease = Engine::Ease::InOutSine);
    void FollowFinger();
    void TourPizza();

    Engine::Ref<FollowBezierCurveBasic> curveFollower;
    Engine::Ref<PingPongRotationInRandomTime> pingPongParent;
    Engine::Vec2 pizzaCenter{0};
    float pizzaRadius = 0;
    Engine::Vec3 startPosition{0};
    bool m_isUsingTouch = false;
    bool automaticLaunch = false;
    float timer = 0;       ///< seconds since the last grain
    float touchTimer = 0;  ///< seconds that the finger has been down
    Stance m_tiltedFor;
    Engine::Tween m_moveTween;
};

}  // namespace DM
