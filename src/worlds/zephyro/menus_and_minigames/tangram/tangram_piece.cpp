/*
 * Moves, scales and flags one puzzle piece between its tray slot and its solved place. The solved
 * place must be recorded while the piece still stands there, before the entry slide takes it away.
 * Tweens carry out the slides and size changes over time, while most flags change at once; touch
 * opens again when the slide back to the slot completes.
 */
#include "worlds/zephyro/menus_and_minigames/tangram/tangram_piece.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kNarrowScreenScale = 0.75f;

float SignOf(float value) { return value < 0 ? -1.f : 1.f; }

}  // namespace

TangramPiece::TangramPiece(Ref<Transform> transform, Vec3 scale, bool narrowScreen)
    : transform(transform), meshRend(transform->GetComponent<Renderer>()) {
    const Vec3 own = transform->LocalScale();
    targetScale = Vec2(own);
    const float narrow = narrowScreen ? kNarrowScreenScale : 1;
    // The template gives just its signs: with a template of (-1, 1) and a scale of 0.5, a narrow
    // screen gives (-0.375, 0.375). Zero counts as positive.
    startScale = Vec2(SignOf(own.x) * scale.x, SignOf(own.y) * scale.y) * narrow;
    transform->SetLocalScale(Vec3(startScale, 0));
}

void TangramPiece::SetTargetPositionsSameAsTransform() {
    targetWorldPosition = Vec2(transform->Position());
    targetLocalPosition = Vec2(transform->LocalPosition());
}

void TangramPiece::SetSortingOrder(int order) {
    if (meshRend) meshRend->order = order;
}

void TangramPiece::SetAndPlaceToStartPosition(Vec3 startPosition) {
    startPos = Vec2(startPosition);
    transform->SetPosition(startPosition + Vec3(kEnterFromRight, 0, 0));
    TweenToStartPosition();
}

void TangramPiece::DoLoopScale() {
    m_breathed = true;
    m_scaleTween = Tweens::Scale(transform, transform->LocalScale() * kBreathScale, kBreathSeconds)
                       .Easing(Ease::InOutSine)
                       .Loops(kForever, Loop::Yoyo);
}

void TangramPiece::StartMoving() {
    // The endless breathing has to stop first, or two tweens would write the same scale.
    m_scaleTween.Kill();
    isMoving = true;
    TweenScaleToTarget();
}

void TangramPiece::TweenScaleToTarget() {
    Tweens::Scale(transform, Vec3(targetScale, 0), kMoveSeconds).Easing(Ease::OutSine);
}

void TangramPiece::Move(Vec3 position) { transform->SetPosition(position); }

bool TangramPiece::IsNearTarget(float minDistance) const {
    // Compared in local space and without depth; a distance equal to the limit counts as near.
    return glm::distance(Vec2(transform->LocalPosition()), targetLocalPosition) <= minDistance;
}

void TangramPiece::PlaceToTarget() {
    Tweens::MoveLocal(transform, Vec3(targetLocalPosition, 0), kMoveSeconds).Easing(Ease::InOutSine);
    // Set at once, a quarter of a second before the piece arrives.
    isPlaced = true;
}

void TangramPiece::TweenToStartPosition() {
    allowTouch = false;
    Tweens::Move(transform, Vec3(startPos, 0), kMoveSeconds).Easing(Ease::InOutSine).OnComplete(transform, [this] {
        SetAllowTouchTrue();
    });
    // A piece that was taken breathes no more, but goes back to its tray size.
    if (m_breathed && !m_scaleTween) {
        Tweens::Scale(transform, Vec3(startScale, 0), kMoveSeconds).Easing(Ease::OutSine);
    }
}

void TangramPiece::SetAllowTouchTrue() {
    allowTouch = true;
    isMoving = false;
}

}  // namespace ZEPHYRO
