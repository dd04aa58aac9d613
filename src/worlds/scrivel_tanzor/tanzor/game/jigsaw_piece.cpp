/*
 * Runs a jigsaw piece from the deck to its place. A drag moves it through m_dragPos, which the
 * input side updates with SetTouchPosition, while Update applies the position and now and then
 * tests whether the piece is over the deck, to choose its size. Letting go either places the piece
 * for good, which reports to the game controller, or sends it back to deckPosition.
 */
#include "worlds/scrivel_tanzor/tanzor/game/jigsaw_piece.h"

#include "components/hints/tutorial_controller_base.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_game_controller.h"

using namespace Engine;
using QY::SoundManager;

namespace VBTANZOR {
namespace {

using Controller = Managers::TanzorGameController;

// A held piece has the lowest depth and a placed one the highest, with waiting pieces between
// them.
constexpr float kRestingDepth = -2.6f, kHeldDepth = -12, kPlacedDepth = 10;
constexpr float kDeckTestSeconds = 0.15f;
constexpr float kResizeSeconds = 0.2f;
constexpr float kSnapSeconds = 0.5f;
constexpr float kOutlineFadeSeconds = 0.33f;

}  // namespace

void JigsawPiece::Describe(Type<JigsawPiece>& type) {
    type.Base<TanzorPieceBehaviourBase>();
    type.Field("m_outliners", &JigsawPiece::m_outliners);
    type.Field("m_objectToDesactivateWhenPlaced", &JigsawPiece::m_objectToDesactivateWhenPlaced);
}
ENGINE_REGISTER(JigsawPiece);

void JigsawPiece::Start() {
    SetDepth(kRestingDepth);
    m_isSmall = allowTouch = true;
}

void JigsawPiece::OnDragBegan() {
    if (!allowTouch) return;
    Controller::Instance()->tutorialController->StopTutorial();
    SoundManager::PlaySound(onSelectedSound);
    m_isDragging = true;
    // Starts from where the piece is, so that Update does not throw it back to the point of an
    // earlier drag.
    m_dragPos = GetTransform().Position();
    SetDepth(kHeldDepth);
}

void JigsawPiece::Update() {
    if (!m_isDragging) return;
    GetTransform().SetPositionXY(m_dragPos);
    m_tickTimer += Time::Delta();
    // Limits the physics query: with frames of 0.02 s, the eighth brings the timer to 0.16 and
    // triggers the test.
    if (m_tickTimer <= kDeckTestSeconds) return;
    m_tickTimer = 0;
    FitSizeToPlace();
}

void JigsawPiece::FitSizeToPlace() {
    const bool overDeck = static_cast<bool>(Physics::OverlapPoint(m_dragPos, LayerMask::Of(Layers::kTransparentFX)));
    // The exchange records the new state and stops if it is unchanged, so a tween starts only on
    // crossing the deck's edge. Leaving it, m_isSmall goes from true to false and the piece grows
    // to 1. A piece with startScale 1 has no second size.
    if (piece.startScale == 1 || std::exchange(m_isSmall, overDeck) == overDeck) return;
    Tweens::Scale(this, overDeck ? piece.startScale : 1, kResizeSeconds).Easing(Ease::InOutSine);
}

void JigsawPiece::OnDragEnded() {
    if (!allowTouch) return;
    m_isDragging = false;
    IsInGoodPosition() ? Place() : ReturnToDeck();
}

void JigsawPiece::Place() {
    SoundManager::PlaySound(onPlacedSound);
    Tweens::MoveLocal(this, WithZ(piece.targetLocalPosition, kPlacedDepth), kSnapSeconds).Easing(Ease::InOutSine);
    // A quick flick can end before the deck has been tested once.
    if (std::exchange(m_isSmall, false)) Tweens::Scale(this, 1, kResizeSeconds).Easing(Ease::InOutSine);
    allowTouch = false;

    Controller& controller = *Controller::Instance();
    // The count goes up before the tutorial is asked for, since that call depends on whether the
    // ending has begun.
    controller.PiecesPlacedCounterPlusOne();
    controller.PlacePieceToDeckIfAvailable(deckPosition);
    controller.PlayTutorialIfNotInEnding();
    // The snap has only just started, so the particles appear where the piece was dropped.
    controller.PlayStartParticles(GetTransform().Position());
    FadeOutlines();
}

void JigsawPiece::FadeOutlines() {
    Sequence fades = Tweens::NewSequence(this);
    for (const auto& outliner : m_outliners) {
        // Inserting every fade at 0 makes them run together, so the object below is switched off
        // after 0.33 s however many outlines there are.
        if (outliner) fades.Insert(0, Tweens::Fade(outliner, 0, kOutlineFadeSeconds).Easing(Ease::InOutSine));
    }
    fades.OnComplete(m_objectToDesactivateWhenPlaced,
                     [shadow = m_objectToDesactivateWhenPlaced] { shadow->SetActive(false); });
}

void JigsawPiece::ReturnToDeck() {
    SoundManager::PlaySound(onBadlyPlacedSound);
    SetSmall();
    // Jumps back without a tween; the full position also replaces the held depth.
    GetTransform().SetPosition(deckPosition);
    Controller::Instance()->tutorialController->StartTutorial(false, 0);
}

}  // namespace VBTANZOR
