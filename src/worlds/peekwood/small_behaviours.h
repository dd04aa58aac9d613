#pragma once

#include "engine/math/curve.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace PEEKWOOD {

/// A squash along two curves, now and then.
class BouncePKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BouncePKW>& type);

    void EnableAnimation() { EnableAnimation(nullptr); }
    /// Ignored while it bounces; `onComplete` runs once when this bounce ends.
    void EnableAnimation(std::function<void()> onComplete);
    void Wait();
    float GetDeltaTime() const;

    bool tweenIt = false;
    float animationDuration = 0.6f;   ///< seconds
    float nextAnimationInterval = 2;  ///< seconds
    Engine::Curve curveX = Engine::Curve::Constant(1);
    Engine::Curve curveY = Engine::Curve::Constant(1);

private:
    void Wake() override;
    void Update() override;

    float m_startTime = 0;
    float m_deltaTime = 0;  ///< how far into the bounce, 0..1
    Engine::Vec3 m_startScale{1};
    Engine::Vec3 m_evaluatedScale{1};
    std::function<void()> m_onComplete;
};

/// A scale along two curves, which plays there and back once `TweenIt` is set.
class TweenScalePKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TweenScalePKW>& type);

    float DeltaTime() const;
    float Curvex(float delta) const { return curveX.Evaluate(delta); }
    float Curvey(float delta) const { return curveY.Evaluate(delta); }
    void Bounce();

    bool TweenIt = false;
    float time = 0.6f;  ///< seconds
    float startx = 1, starty = 1, endx = 1, endy = 1;
    float startTime = 0;
    Engine::Curve curveX = Engine::Curve::Constant(1);
    Engine::Curve curveY = Engine::Curve::Constant(1);
    float multiply = 1;

private:
    void Wake() override;
    void Update() override;
    Engine::Routine Duration();
};

/// Shows its third child a second after it appears: what was thrown away comes out of the bin.
class TrashPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TrashPKW>& type);

private:
    void Wake() override;
};

/// Hurries a moving thing up for a while.
class PatrolPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PatrolPKW>& type);

    void IncreaseSpeed(Engine::Tween tween, std::function<void()> onComplete);

    float timeScale = 2;
    float timeScaleDuration = 0.5f;  ///< seconds
};

/// A fish that leaps out of the river in an arc as it appears.
class FishBehaviourPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FishBehaviourPKW>& type);

    void Jump();

    bool inverseJump = false;
    bool isInclined = false;
    float zRotation = 50;                  ///< degrees
    float zRotationForInverseJump = -170;  ///< degrees
    float rotationDuration = 1;            ///< seconds
    float jumpDistance = 3;
    float jumpPower = 2;
    int jumpCount = 1;
    float jumpDuration = 2;  ///< seconds

private:
    void Wake() override { Jump(); }
};

/// Keeps a box collider as large as a rectangle of the canvas.
class ColliderResizerPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ColliderResizerPKW>& type);

    void Resize();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Collider> collider;

private:
    void Wake() override;
    void LateUpdate() override;

    Engine::Vec2 m_lastSize{-1};
};

/// Sizes a rectangle from a box collider drawn at a 25th of its size, and then leaves the touches to the rectangle.
class ColliderSizeCorrectorPeekwood : public Engine::Behaviour {
public:
    static constexpr float kConstantMultiplier = 25;

    static void Describe(Engine::Type<ColliderSizeCorrectorPeekwood>& type);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::BoxCollider> collider;

private:
    void OnEnable() override;
};

}  // namespace PEEKWOOD
