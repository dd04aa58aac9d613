/*
 * Lets pieces trade slots until each lies in its own. Dropping a piece looks for a free one under
 * its middle: with a partner both glide to each other's slot, otherwise the piece glides back. The
 * last position is the slot a piece owns and the current one is where it is being sent; they are
 * made equal once both halves of a swap are done. A piece that reaches its right slot is counted
 * and takes no further part.
 */
#include "worlds/scrivel_tanzor/tanzor/game/swap_piece.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_game_controller.h"

using namespace Engine;
using QY::SoundManager;

namespace VBTANZOR {
namespace {

using Controller = Managers::TanzorGameController;

constexpr float kFirstDepth = -2, kHeldDepth = -11;
constexpr float kGlideSeconds = 0.25f;
constexpr float kSwapDelay = 0.01f;        // seconds
constexpr float kPlacedSoundDelay = 0.2f;  // seconds

}  // namespace

void SwapPiece::Describe(Type<SwapPiece>& type) {
    type.Base<TanzorPieceBehaviourBase>();
    type.Field("onSwappedSound", &SwapPiece::onSwappedSound);
}
ENGINE_REGISTER(SwapPiece);

void SwapPiece::Start() {
    allowTouch = false;
    SetDepth(kFirstDepth);
    // Read after SetDepth, so the remembered slot includes the resting depth and a glide back
    // undoes the held depth.
    m_lastLocalPosition = GetTransform().LocalPosition();
    m_currentLocalPosition = GetLastLocalPosition();
}

void SwapPiece::SetCurrentAndLastPositions(Vec3 localPos) {
    m_currentLocalPosition = m_lastLocalPosition = piece.disorderedLocalPosition = localPos;
}

void SwapPiece::OnDragBegan() {
    if (inGoodPosition) return;
    SoundManager::PlaySound(onSelectedSound);
    SetDepth(kHeldDepth);
}

void SwapPiece::OnDragEnded(float, float) {
    if (!inGoodPosition) SwapPieces(FindPartner());
}

/// The nearest free piece under this one's middle.
Ref<SwapPiece> SwapPiece::FindPartner() const {
    const Vec2 here = GetTransform().Position();
    Ref<SwapPiece> partner;
    float nearest = kInfinity;
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(here)) {
        const Ref<SwapPiece> other = collider->GetComponent<SwapPiece>();
        // The piece's own collider also lies under its middle, so it has to be skipped, along with
        // pieces already in place.
        if (!other || other == this || other->inGoodPosition) continue;
        const float distance = Distance(here, Vec2(other->GetTransform().Position()));
        // On a tie the earlier one stays: distances 0.8, 0.3, 0.3 give the second piece.
        if (distance >= nearest) continue;
        nearest = distance;
        partner = other;
    }
    return partner;
}

void SwapPiece::SwapPieces(Ref<SwapPiece> otherPiece) {
    if (!otherPiece) {
        SoundManager::PlaySound(onBadlyPlacedSound);
        return ReplaceToLastPosition();
    }
    SoundManager::PlaySound(onSwappedSound);
    // Both calls must read the old slots. With this piece in slot 1 and the other in slot 2,
    // updating the other's last position between the calls would send both to slot 1.
    otherPiece->Place(GetLastLocalPosition());
    Place(otherPiece->GetLastLocalPosition());
    otherPiece->SetLastPositionEqualToCurrent();
    SetLastPositionEqualToCurrent();
    Controller::Instance()->PlayTutorialIfNotInEnding();
}

void SwapPiece::Place(Vec3 position) {
    m_currentLocalPosition = position;
    GlideTo(position, kSwapDelay);
    // Decided as the glide starts, not when it ends. A piece is counted once, because
    // inGoodPosition then keeps it out of later drags and swaps.
    if (!IsInGoodPosition()) return;
    SoundManager::PlaySoundWithDelay(onPlacedSound, kPlacedSoundDelay);
    Controller::Instance()->PiecesPlacedCounterPlusOne();
    FeedbackOnGoodPosition();
}

void SwapPiece::ReplaceToLastPosition() { GlideTo(GetLastLocalPosition(), 0); }

void SwapPiece::GlideTo(Vec3 position, float delay) {
    // Stays off during the glide; OnMoveTweenCompleted turns it on again unless the piece is in
    // its right slot.
    allowTouch = false;
    Tweens::MoveLocal(this, position, kGlideSeconds).Easing(Ease::InOutSine).Delay(delay).OnComplete(this, [this] {
        OnMoveTweenCompleted();
    });
}

void SwapPiece::FeedbackOnGoodPosition() {
    inGoodPosition = true;
    allowTouch = false;
    Tweens::Scale(this, 1, kGlideSeconds).Easing(Ease::InOutSine);
}

void SwapPiece::OnMoveTweenCompleted() {
    // Waits for the end of the glide, so the particles appear at the final slot.
    if (inGoodPosition) return Controller::Instance()->PlayStartParticles(GetTransform().Position());
    allowTouch = true;
}

}  // namespace VBTANZOR
