#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace ZEPHYRO {

/// One piece of a tangram figure: its solved place, its tray slot and its two sizes.
class TangramPiece {
public:
    /// Shrinks the piece to its tray size at once, mirrored as the template has it; smaller still on a narrow screen.
    TangramPiece(Engine::Ref<Engine::Transform> transform, Engine::Vec3 scale, bool narrowScreen);

    void SetTargetPositionsSameAsTransform();
    void SetSortingOrder(int order);
    /// Slides in from a little to the right of its slot.
    void SetAndPlaceToStartPosition(Engine::Vec3 startPosition);
    /// Breathes in its slot until it is first taken.
    void DoLoopScale();
    void StartMoving();
    void Move(Engine::Vec3 position);
    bool IsNearTarget(float minDistance) const;
    void PlaceToTarget();
    /// Back to its slot and its tray size; it can be taken again once there.
    void TweenToStartPosition();
    void TweenScaleToTarget();
    void SetAllowTouchTrue();

    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::Renderer> meshRend;
    Engine::Vec2 targetLocalPosition{0}, targetWorldPosition{0};
    Engine::Vec2 startPos{0};
    Engine::Vec2 targetScale{1}, startScale{1};
    bool isPlaced = false;
    bool allowTouch = true;
    bool isMoving = false;

private:
    static constexpr float kEnterFromRight = 3;  // world units
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kBreathScale = 0.85f, kBreathSeconds = 0.5f;

    Engine::Tween m_scaleTween;
    bool m_breathed = false;
};

}  // namespace ZEPHYRO
