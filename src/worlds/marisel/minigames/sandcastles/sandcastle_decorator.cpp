/*
 * Runs one castle from rising to sinking as a chain in which the end of one tween starts the next
 * step. Init pairs outlines with pieces and offers the first block. A piece dragged near the
 * outline snaps in or goes back, and the end of a snap leads through PlaceNextElement and
 * PrepareNextElementOrEnding to the next block or to LaunchEnding. m_currentBlockIndex tells which
 * outline is open, m_selectedMatchTransform which piece is held, and m_allowTouch keeps touches
 * out between blocks. Init has to come first, since the other steps work through the controller it
 * stores.
 */
#include "worlds/marisel/minigames/sandcastles/sandcastle_decorator.h"

#include "components/looks/hue_controllers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/color_utility.h"
#include "worlds/marisel/map/world/layers.h"
#include "worlds/marisel/minigames/sandcastles/decoration_element.h"
#include "worlds/marisel/minigames/sandcastles/minigame_sandcastles_controller.h"

using namespace Engine;

namespace WX {
namespace {

namespace Layers = Constants::Layers;

constexpr float kUnderTheSand = 25;  // world units
constexpr float kRiseSeconds = 3.75f;
constexpr float kShakeStep = 0.075f, kShakeLegSeconds = 0.075f;  // units, seconds
// A yoyo with an even number of legs ends where it began, so after 14 legs (1.05 seconds) the
// castle is back in its place. The 17 of the sinking end one step aside, on a castle about to be
// destroyed.
constexpr int kRiseShakeLegs = 14, kSinkShakeLegs = 17;
constexpr float kSinkShakeDelay = 1;
constexpr float kFirstBlockDelay = 3;  // seconds after the castle starts rising
constexpr float kTouchPause = 1;       // seconds without touch as a block is offered
constexpr float kBreathScale = 1.15f, kBreathSeconds = 0.5f, kBreathDelay = 0.1f;
constexpr float kOutlineFadeSeconds = 0.5f;
constexpr float kSlideFrom = 5;  // world units right of the slot
constexpr float kSlideSeconds = 0.5f, kSlideStagger = 0.33f;
constexpr float kParkedX = 5, kParkedFirst = 10;  // decoy j waits at x = 5 (j + 10)
constexpr float kTouchRadius = 1;
constexpr float kHeldScale = 1.5f, kHeldScaleSeconds = 0.33f;
constexpr float kSnapDistance = 2;
constexpr float kBackSeconds = 0.66f;
constexpr float kSnapSeconds = 0.66f, kSnapScaleDelay = 0.32f, kSnapScaleSeconds = 0.33f;
constexpr float kOutlineGoneSeconds = 0.33f;
constexpr int kPlacedOrder = 3;
constexpr float kSinkDelay = 1.5f, kSinkSeconds = 3;

Ref<Collider> ColliderOf(const Transform& piece) { return piece.GetComponent<Collider>(); }

void SetColliderEnabled(const Transform& piece, bool enabled) {
    if (const auto collider = ColliderOf(piece)) collider->SetEnabled(enabled);
}

}  // namespace

SandcastleDecorator::Decoration::Decoration(Ref<Transform> outline, Ref<Transform> piece)
    : silhouette(std::move(outline)), decoration(std::move(piece)) {
    // OnTouchBegan tells the fitting piece from a decoy by this layer alone.
    decoration->Owner().SetLayer(Layers::active_animation);
    // Read before Breathe starts to change the outline's scale; later it could be anything from
    // the resting size to 1.15 times that.
    targetScale = silhouette->LocalScale();
    if (const auto element = decoration->GetComponent<DecorationElement>()) elementId = element->id;
}

// Looked up on first use and then kept. The result is null without an outline or without a sprite
// on it, so callers check it.
Ref<SpriteRenderer> SandcastleDecorator::Decoration::GetSilhouetteRenderer() {
    if (!m_silhouetteRenderer && silhouette) m_silhouetteRenderer = silhouette->GetComponent<SpriteRenderer>();
    return m_silhouetteRenderer;
}

void SandcastleDecorator::Describe(Type<SandcastleDecorator>& type) {
    using Self = SandcastleDecorator;
    type.Field("m_tweenParent", &Self::m_tweenParent).Required();
    type.Field("m_silhouettesParent", &Self::m_silhouettesParent).Required();
    type.Field("m_decorsParent", &Self::m_decorsParent).Required();
    type.Field("face", &Self::face);
    type.Field("cheerAnimation", &Self::cheerAnimation);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Check([](const Self& self, Checker& checker) {
        if (!self.face) return;
        self.face->CheckAnimation(checker, self.cheerAnimation);
        self.face->CheckAnimation(checker, self.idleAnimation);
    });
}
ENGINE_REGISTER(SandcastleDecorator);

void SandcastleDecorator::OnDestroy() {
    // The pieces left the castle as it rose, and go only with it if they came back for the sinking.
    if (m_decorsParent && m_decorsParent->Parent() != m_tweenParent) Destroy(&m_decorsParent->Owner());
    // The release goes by object name, so the castle has to keep the name its asset is known by.
    QY::AddressablesManager::ReleaseAssetByName(Owner().Name());
}

void SandcastleDecorator::Init(Ref<MinigameSandcastlesController> controller) {
    m_controller = std::move(controller);
    Transform& castle = GetTransform();
    castle.SetPosition(Vec3(0));
    m_currentBlockIndex = 0;
    // Detached before the castle drops below the sand, so that the pieces do not ride up with it
    // and can slide to the slots on their own. LaunchEnding attaches them again.
    m_decorsParent->SetParent(nullptr);
    m_controller->PlaySandcastleConstructionSound();

    castle.SetPosition(Vec3(0, -kUnderTheSand, 0));
    Tweens::Move(&castle, Vec3(0), kRiseSeconds).Easing(Ease::InOutSine);
    Shake(kRiseShakeLegs, 0);

    // Outlines and pieces are paired by child order. With 5 outlines and 4 pieces the error is
    // logged, 4 blocks are played and the fifth outline stays hidden.
    const int outlines = m_silhouettesParent->ChildCount(), pieces = m_decorsParent->ChildCount();
    if (outlines != pieces) Log::Error("mismatch in silhouettes and decoration objects length ({})", Path());
    m_decorations.clear();
    for (int i = 0; i < std::min(outlines, pieces); ++i) {
        m_decorations.emplace_back(m_silhouettesParent->Child(i), m_decorsParent->Child(i));
    }
    for (int i = 0; i < outlines; ++i) m_silhouettesParent->Child(i)->Owner().SetActive(false);
    for (int i = 0; i < pieces; ++i) m_decorsParent->Child(i)->Owner().SetActive(false);
    // Without a pair there is no snap that could lead to the ending, so it is started from here.
    if (m_decorations.empty()) {
        LaunchEnding();
        return;
    }
    PlaceElementsOfBlock(0, kFirstBlockDelay);
}

void SandcastleDecorator::Shake(int legs, float delay) {
    Tweens::MoveLocalX(m_tweenParent, m_tweenParent->LocalPosition().x + kShakeStep, kShakeLegSeconds)
        .Easing(Ease::InOutSine)
        .Loops(legs, Loop::Yoyo)
        .Delay(delay);
}

// Once the last block is filled this returns an empty decoration instead of indexing past the end,
// which is why OnTouchUpdated tests the silhouette.
const SandcastleDecorator::Decoration& SandcastleDecorator::GetCurrentDecoration() const {
    static const Decoration kNone;
    return HasBlockLeft() ? m_decorations[m_currentBlockIndex] : kNone;
}

Routine SandcastleDecorator::AllowTouchAfterTime(float time) {
    co_await Seconds(time);
    m_allowTouch = true;
}

void SandcastleDecorator::SetSpriteInvisible(SceneObject& object) {
    const auto sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite) {
        Log::Error("No sprite renderer for {}", object.Name());
        return;
    }
    QY::Functions::ColorUtility::SetInvisible(sprite);
}

// The scale is the size to swell to, not a factor: an outline resting at 0.8 is passed 0.92.
void SandcastleDecorator::Breathe(Transform& piece, float scale) {
    Tweens::Scale(&piece, Vec3(scale, scale, 1), kBreathSeconds).Easing(Ease::InOutSine).PingPong().Delay(kBreathDelay);
}

void SandcastleDecorator::MoveIn(DecorationElement& piece, int slot, float delay) {
    Transform& moving = piece.GetTransform();
    const Vec3 to = m_controller->positions[slot]->Position();
    moving.SetPosition(to + Vec3(kSlideFrom, 0, 0));
    // Bound to the start of the slide, so that the sound of a slot is heard when its piece sets
    // off and not when the slide is scheduled.
    Tweens::Move(&moving, to, kSlideSeconds).Easing(Ease::InOutSine).Delay(delay).OnStart(this, [this, slot] {
        m_controller->PlayShapeAppereanceSound(slot);
    });
    // OnTouchEnded sends a dropped piece back to the slot noted here.
    piece.indexPosition = slot;
    if (piece.hueController && slot < static_cast<int>(m_controller->hueValues.size())) {
        piece.hueController->SetShaderValues(m_controller->hueValues[slot].GetValues());
    }
}

// blockIndex must lie within m_decorations. The delay holds back the outline's fade and the
// slides, whereas the touch pause counts from the call itself.
void SandcastleDecorator::PlaceElementsOfBlock(int blockIndex, float delay) {
    m_currentBlockIndex = blockIndex;
    m_allowTouch = false;
    StartRoutine(AllowTouchAfterTime(kTouchPause));

    Decoration& block = m_decorations[blockIndex];
    Transform& outline = *block.silhouette;
    outline.Owner().SetActive(true);
    // The outline is active from now on but must not show during the delay; the fade below brings
    // it up to 1.
    SetSpriteInvisible(outline.Owner());
    Breathe(outline, outline.LocalScale().x * kBreathScale);
    if (const auto sprite = block.GetSilhouetteRenderer()) {
        Tweens::Fade(sprite, 1, kOutlineFadeSeconds).Delay(delay).Easing(Ease::OutSine);
    }

    const auto& slots = m_controller->positions;
    const int fittingSlot = Random::Range(0, static_cast<int>(slots.size()));
    // Every decoy is parked and freed before the slots are filled, so one used for the last block
    // can be drawn again. Decoy 0 waits at x = 50, decoy 1 at x = 55.
    for (size_t j = 0; j < m_controller->randomObjects.size(); ++j) {
        Transform& decoy = *m_controller->randomObjects[j];
        decoy.SetPosition(Vec3(kParkedX * (static_cast<float>(j) + kParkedFirst), 0, 0));
        if (const auto element = decoy.GetComponent<DecorationElement>()) element->selected = false;
    }
    block.decoration->Owner().SetActive(true);

    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // For the first block, with a delay of 3, slot 0 starts sliding after 3.33 seconds and
        // slot 1 after 3.66; for later blocks it is 0.33 and 0.66.
        const float slideDelay = delay + static_cast<float>(i + 1) * kSlideStagger;
        if (i != fittingSlot) {
            PlaceRandomElement(slots[i]->Position(), block.elementId, slideDelay, i);
            continue;
        }
        const auto piece = block.decoration->GetComponent<DecorationElement>();
        if (!piece) continue;
        MoveIn(*piece, i, slideDelay);
        block.decoration->SetLocalScale(Vec3(piece->startingScaleValue, piece->startingScaleValue, 1));
        Breathe(*block.decoration, piece->targetTweenScale);
    }
}

// Draws among the decoys that are not yet in a slot and whose id differs from the fitting piece's,
// so that no second piece of the same id lies in the row.
void SandcastleDecorator::PlaceRandomElement(Vec3 /*position*/, int idToAvoid, float alphaDelay, int index) {
    std::vector<Ref<DecorationElement>> eligible;
    for (const auto& decoy : m_controller->randomObjects) {
        const auto element = decoy ? decoy->GetComponent<DecorationElement>() : nullptr;
        if (element && element->id != idToAvoid && !element->selected) eligible.push_back(element);
    }
    if (eligible.empty()) return;  // the slot stays empty
    const auto decoy = Random::Pick(eligible);
    Transform& moving = decoy->GetTransform();
    // A decoy from an earlier block may still be breathing, and that tween would overwrite the
    // scale set next.
    Tweens::Kill(moving);
    const auto number = std::ranges::find(m_controller->randomObjects, Ref<Transform>(&moving));
    // Back to the recorded scale first, because Breathe works out its target from the current one;
    // otherwise a decoy could grow from block to block.
    moving.SetLocalScale(m_controller->DecoyStartScale(number - m_controller->randomObjects.begin()));
    Breathe(moving, moving.LocalScale().x * kBreathScale);
    MoveIn(*decoy, index, alphaDelay);
    decoy->selected = true;
}

void SandcastleDecorator::OnTouchBegan(Vec3 worldPos) {
    if (!m_allowTouch || m_selectedMatchTransform) return;
    // With no direction and no distance the cast is an overlap test: it finds a piece within 1
    // unit of the finger.
    const PhysicsHit hit =
        Physics::CircleCast(Vec2(worldPos), kTouchRadius, Vec2(0), 0,
                            LayerMask::Of(Layers::active_animation) | LayerMask::Of(Layers::pasive_animation));
    if (!hit) return;
    SceneObject& piece = hit.collider->Owner();
    m_selectedMatchTransform = piece.GetTransform();
    // Off while the piece is held. A returned piece gets its collider back, a snapped one does
    // not, so a placed piece cannot be picked up again.
    hit.collider->SetEnabled(false);
    m_isGoodShape = piece.Layer() == Layers::active_animation;
    // A piece can be caught while it still slides in; left running, that move would pull it away
    // from the finger.
    Tweens::CompleteAndKill(*m_selectedMatchTransform);
    const auto element = piece.GetComponent<DecorationElement>();
    const float rest = element ? element->startingScaleValue : 1;
    Tweens::Scale(m_selectedMatchTransform, Vec3(rest * kHeldScale, rest * kHeldScale, 1), kHeldScaleSeconds)
        .Easing(Ease::InOutSine);
    m_controller->PlayShapeGrabSound();
    m_controller->StopTutorial();
}

void SandcastleDecorator::OnTouchUpdated(Vec3 worldPos) {
    if (!m_allowTouch) {
        if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
        return;
    }
    if (!m_selectedMatchTransform) return;
    m_selectedMatchTransform->SetPosition(Vec3(worldPos.x, worldPos.y, 0));
    const Decoration& block = GetCurrentDecoration();
    if (!block.silhouette) return;
    // Only x and y count. With the outline at (0, 0), a piece at (1.2, 1.5) is 1.92 away and close
    // enough, one at (1.5, 1.5) is 2.12 away and is not.
    if (Length(Vec2(m_selectedMatchTransform->Position() - block.silhouette->Position())) >= kSnapDistance) return;
    if (m_isGoodShape) {
        PlaceGoodElementInPosition();
    } else {
        // A decoy brought to the outline is treated as if it had been let go there.
        OnTouchEnded(worldPos, 0, 0);
    }
    // Comes last, when both branches have already cleared the selection, so an OnTouchEnded that
    // follows returns at its first check.
    if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
}

void SandcastleDecorator::OnTouchEnded(Vec3 /*worldPos*/, float /*velocityXScreen*/, float /*velocityYScreen*/) {
    if (!m_selectedMatchTransform) return;
    m_controller->PlayShapeIncorrectSound();
    const Ref<Transform> piece = m_selectedMatchTransform;
    SetColliderEnabled(*piece, false);
    const auto element = piece->GetComponent<DecorationElement>();
    const int slot = element ? element->indexPosition : -1;
    if (slot >= 0 && slot < static_cast<int>(m_controller->positions.size())) {
        // The collider comes back only on arrival, so the piece cannot be caught on its way.
        Tweens::Move(piece, m_controller->positions[slot]->Position(), kBackSeconds)
            .Easing(Ease::InOutSine)
            .OnComplete(this, [piece] { SetColliderEnabled(*piece, true); });
    } else {
        // Without a valid slot there is no move whose end could switch the collider on, so it
        // happens at once and the piece stays where it was dropped.
        SetColliderEnabled(*piece, true);
    }
    const float rest = element ? element->startingScaleValue : 1;
    Tweens::Scale(piece, Vec3(rest, rest, 1), kBackSeconds).Easing(Ease::InOutSine);
    m_isGoodShape = false;
    m_selectedMatchTransform = nullptr;
}

void SandcastleDecorator::PlaceGoodElementInPosition() {
    // Touch stays off until the next block's pause has run out; after the last block it is not
    // allowed again, so nothing can be dragged while the castle sinks.
    m_allowTouch = false;
    m_controller->PlayShapeCorrectSound();
    const Ref<Transform> piece = m_selectedMatchTransform;
    SetColliderEnabled(*piece, false);
    Tweens::CompleteAndKill(*piece);
    const Decoration& block = GetCurrentDecoration();
    Tweens::Move(piece, block.silhouette->Position(), kSnapSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &SandcastleDecorator::PlaceNextElement);
    // The scaling ends 0.65 seconds after the snap begins, just before the move does at 0.66, so
    // the piece has the outline's size when PlaceNextElement runs.
    Tweens::Scale(piece, block.targetScale, kSnapScaleSeconds).Delay(kSnapScaleDelay).Easing(Ease::InOutSine);
    m_isGoodShape = false;
    m_selectedMatchTransform = nullptr;
}

void SandcastleDecorator::Cheer() {
    if (!face) return;
    // The second call queues behind the first on the same track, so the idle loop takes over when
    // the cheer has played once.
    face->SetAnimation(0, cheerAnimation, false);
    face->AddAnimation(0, idleAnimation, true);
}

void SandcastleDecorator::PlaceNextElement() {
    Cheer();
    Decoration& block = m_decorations[m_currentBlockIndex];
    const auto sprite = block.GetSilhouetteRenderer();
    if (!sprite) {
        // With no sprite there is no fade to wait for, and the chain would stop here without this
        // call.
        PrepareNextElementOrEnding();
        return;
    }
    Tweens::Kill(*block.silhouette);
    Tweens::Fade(sprite, 0, kOutlineGoneSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &SandcastleDecorator::PrepareNextElementOrEnding);
}

// Runs while m_currentBlockIndex still names the block just filled; the index moves on only after
// its outline is hidden and its piece reordered.
void SandcastleDecorator::PrepareNextElementOrEnding() {
    Decoration& block = m_decorations[m_currentBlockIndex];
    block.silhouette->Owner().SetActive(false);
    if (const auto sprite = block.decoration->GetComponent<SpriteRenderer>()) {
        sprite->sortingLayer = SortingLayer::Default;
        sprite->order = kPlacedOrder;
    }
    ++m_currentBlockIndex;
    if (HasBlockLeft()) {
        PlaceElementsOfBlock(m_currentBlockIndex, 0);
    } else {
        LaunchEnding();
    }
}

void SandcastleDecorator::LaunchEnding() {
    m_controller->PlayEndingAnimation();
    m_controller->StopTutorial();
    // Must precede the sinking: as children of the shaken part, the placed pieces now shake, sink
    // and are destroyed with the castle.
    m_decorsParent->SetParent(m_tweenParent);
    Transform& castle = GetTransform();
    // Counted from this call, the shake runs from 1 to about 2.3 seconds and the sinking from 1.5
    // to 4.5, when the castle is destroyed and the next game starts.
    Tweens::Move(&castle, castle.Position() - Vec3(0, kUnderTheSand, 0), kSinkSeconds)
        .Easing(Ease::InOutSine)
        .Delay(kSinkDelay)
        .OnStart(this, [this] { m_controller->PlaySandcastleDeconstructionSound(); })
        .OnComplete(this, [this] {
            Destroy(&Owner());
            m_controller->ResetGame();
        });
    Shake(kSinkShakeLegs, kSinkShakeDelay);
}

}  // namespace WX
