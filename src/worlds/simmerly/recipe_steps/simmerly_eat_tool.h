/*
 * Declares the cutlery used for feeding. Its owner calls the small per-frame steps while dragging
 * and PlayEatSequence for the bite; the private fields carry speed, scale and timing from one call
 * to the next.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace SIMMERLY {

/// A fork or spoon that carries a bite from the dish to the hero.
class SimmerlyEatTool : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyEatTool>& type);

    Engine::Vec3 StartPosition() const { return m_startPosition; }
    // Goal of the jump that ends PlayEatSequence; until it is set, that is the origin.
    void SetStartPosition(Engine::Vec3 position) { m_startPosition = position; }
    // The point that does the feeding; without a marker, the tool's own position stands in.
    Engine::Vec3 EatPosition() const { return eatPosition ? eatPosition->Position() : GetTransform().Position(); }

    void SwitchSpriteRenderer(bool toIngredientRend);
    void SmoothDampPosition(Engine::Vec3 target);
    void PlayDragFeedback();
    void StopDragFeedback();
    void RotateTo(Engine::Vec3 target);
    void UpdatePivotScale(Engine::Vec3 target);
    void UpdateScaleEffect(Engine::Vec3 start, Engine::Vec3 target);
    Engine::Sequence PlayEatSequence();
    void MirrorScaleCallback();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Transform> eatPosition;
    bool isFork = true;
    Engine::Ref<Engine::SpriteRenderer> forkWithIngredientRenderer;
    bool mirrorSprite = false;
    Engine::Ref<Engine::Transform> pivotTransform;
    float rotationSpeed = 1;
    float rotationOffset = -90;   ///< degrees
    float forkSmoothTime = 0.1f;  ///< seconds
    // Factors on the recorded scale: x at the target, y at the start.
    Engine::Vec2 minMaxScale{0.5f, 1};

private:
    Engine::Vec3 RecordedScale();

    Engine::Vec3 m_startPosition{0};
    Engine::Vec2 m_forkVelocity{0};
    Engine::Vec3 m_startScale{1};
    bool m_scaleRecorded = false;
    Engine::Tween m_scaleTweener;
    // Written to the pivot whole, though only x changes, so the pivot's y and z become 1.
    Engine::Vec3 m_pivotScale{1};
    float m_mirrorTimeCount = 0;
};

}  // namespace SIMMERLY
