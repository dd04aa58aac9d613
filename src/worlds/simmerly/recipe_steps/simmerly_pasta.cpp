/*
 * Makes pasta pieces jump to a new place, then lets them bob while they boil. Placement, delay and
 * time are read when a fall begins, so they have to be set before it; the new parent is read only
 * on landing. Boiling works on _pastaRenderer, the picture, more than on the piece itself.
 * Spaghetti changes that renderer from the raw picture to the cooked one during its boil, so later
 * calls reach the cooked one.
 */
#include "worlds/simmerly/recipe_steps/simmerly_pasta.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kFarDistance = 6;  ///< world units at which a piece jumps at full power
constexpr Vec2 kJumpPower{0.2f, 1};
constexpr int kPlacedOrder = -3;
constexpr Vec2 kBobPower{0.06f, 0.23f};
constexpr Vec2 kBobDelay{0.2f, 0.4f};
constexpr float kBobSeconds = 0.5f;
constexpr float kSoftBelow = 0.7f;
constexpr Vec2 kStrainerXOffset{-1.2f, 1};
constexpr Vec2 kStrainerYOffset{-1.3f, 0.01f};

}  // namespace

void SimmerlyPasta::Describe(Type<SimmerlyPasta>& type) {
    using Self = SimmerlyPasta;
    type.Field("_minMaxXOffSet", &Self::_minMaxXOffSet);
    type.Field("_minMaxYOffSet", &Self::_minMaxYOffSet);
}
ENGINE_REGISTER(SimmerlyPasta);

void SimmerlyPasta::Start() {
    // Its picture may sit on a child, which then bobs while the piece itself is moved by what it boils in.
    _pastaRenderer = GetComponent<SpriteRenderer>();
    if (!_pastaRenderer) _pastaRenderer = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    OnStart();
}

float SimmerlyPasta::JumpPower(Vec3 to) const {
    // At 3 units t is 0.5 and the power 0.6; from 6 units on it stays at 1, and even a fall on the
    // spot jumps with 0.2. The distance takes in depth, so a piece's own z counts too.
    const float t = std::clamp(Distance(GetTransform().Position(), to) / kFarDistance, 0.f, 1.f);
    return kJumpPower.x + (kJumpPower.y - kJumpPower.x) * t;
}

void SimmerlyPasta::FallWithTween() {
    const Vec3 base = _fallPlacement ? _fallPlacement->Position() : GetTransform().Position();
    const Vec3 to{base.x + Random::Range(_minMaxXOffSet), base.y + Random::Range(_minMaxYOffSet), 0};
    Tweens::Jump(this, to, JumpPower(to), 1, _time).Easing(Ease::OutSine).Delay(_delay).OnComplete(this, [this] {
        OnFallCompleted();
    });
}

void SimmerlyPasta::FallWithTweenForStrainer() {
    const Vec3 base = _fallPlacement ? _fallPlacement->Position() : GetTransform().Position();
    const Vec3 to{base.x + Random::Range(kStrainerXOffset), base.y + Random::Range(kStrainerYOffset), 0};
    // The piece takes its placed order and layer halfway through the jump, not on landing: with a
    // delay of 0.2 and a time of 0.6 seconds, that is at 0.5. The last call comes once the jump is
    // over.
    Tweens::NewSequence(this)
        .Insert(_delay, Tweens::Jump(this, to, JumpPower(to), 1, _time).Easing(Ease::OutSine))
        .CallAt(_delay + _time / 2, this, [this] { SetPlacedLayer(); })
        .Call(this, [this] { OnFallCompleted(); });
}

void SimmerlyPasta::SetPlacedLayer() {
    if (!_pastaRenderer) return;
    _pastaRenderer->order = kPlacedOrder;
    _pastaRenderer->sortingLayer = SortingLayer::Default;
}

void SimmerlyPasta::OnFallCompleted() {
    if (_pastaRenderer) _pastaRenderer->order = kPlacedOrder;
    // The parent changes before the event, so listeners find the piece already under it.
    if (_parentAfterFall) GetTransform().SetParent(_parentAfterFall);
    onFallCompleted.Invoke(Self());
}

void SimmerlyPasta::StartBoilEffect() {
    // StopBoildEffect returns the picture here, so this is read before the first bob moves it.
    if (_pastaRenderer) startPosition = _pastaRenderer->GetTransform().LocalPosition();
    BoilEffect();
}

void SimmerlyPasta::BoilEffect() {
    if (!_pastaRenderer) return;
    // One bob each: a piece told to boil twice would bob from halfway through the first.
    boilTween.Kill();
    // The jump ends where it starts, so the endless loop doesn't drift; random height and delay
    // keep the pieces out of step.
    boilTween = Tweens::JumpLocal(_pastaRenderer, _pastaRenderer->GetTransform().LocalPosition(),
                                  Random::Range(kBobPower), 1, kBobSeconds)
                    .Delay(Random::Range(kBobDelay))
                    .Loops(-1);
}

void SimmerlyPasta::StopBoildEffect() {
    boilTween.Kill();
    // The kill can leave the picture in mid-bob, so it glides back to its rest place.
    if (_pastaRenderer) Tweens::MoveLocal(_pastaRenderer, startPosition, 0.2f);
}

void SimmerlyPastaSpaghetti::Describe(Type<SimmerlyPastaSpaghetti>& type) {
    using Self = SimmerlyPastaSpaghetti;
    type.Base<SimmerlyPasta>();
    type.Field("unHeatedRenderer", &Self::unHeatedRenderer).Required();
    type.Field("heatedSpaghetti", &Self::heatedSpaghetti).Required();
}
ENGINE_REGISTER(SimmerlyPastaSpaghetti);

void SimmerlyPastaSpaghetti::OnStart() {
    _pastaRenderer = unHeatedRenderer;
    heatedSpaghetti->SetActive(false);
}

void SimmerlyPastaSpaghetti::FallWithTween() {
    const Vec3 base = _fallPlacement ? _fallPlacement->Position() : GetTransform().Position();
    // There is no random offset, unlike for loose pieces: the bundle lands right on its placement.
    const Vec3 to{base.x, base.y, 0};
    Tweens::NewSequence(this)
        .Insert(_delay, Tweens::Jump(this, to, JumpPower(to), 1, _time).Easing(Ease::OutSine))
        .CallAt(_delay + _time / 2, this, [this] { SetPlacedLayer(); })
        .Call(this, [this] { OnFallCompleted(); });
}

void SimmerlyPastaSpaghetti::FallWithTweenForStrainer() {
    const Vec3 base = _fallPlacement ? _fallPlacement->Position() : GetTransform().Position();
    const Vec3 to{base.x, base.y, 0};
    // The bundle comes out of the tipped box's turn as it falls. The parent's share is read off the rotation's z,
    // which is a small enough part of a turn for the slight tilts a box or pot makes.
    const Ref<Transform> parent = GetTransform().Parent();
    const float parentZ = parent ? parent->Rotation().z : 0;
    const Quat landed = Inverse(unHeatedRenderer->GetTransform().Rotation()) * FromAngle(_parentRotation - parentZ);
    Tweens::NewSequence(this)
        .Insert(_delay, Tweens::Jump(this, to, JumpPower(to), 1, _time).Easing(Ease::OutSine))
        .Insert(_delay, Tweens::Rotate(this, ToEuler(landed), _time))
        .CallAt(_delay + _time / 2, this, [this] { SetPlacedLayer(); })
        .Call(this, [this] {
            // OnFallCompleted isn't called here, as it would place the cooked picture 0.7 below
            // the piece again and turn it upright.
            if (_parentAfterFall) GetTransform().SetParent(_parentAfterFall);
            onFallCompleted.Invoke(Self());
        });
}

void SimmerlyPastaSpaghetti::OnFallCompleted() {
    _pastaRenderer->order = kPlacedOrder;
    _pastaRenderer->sortingLayer = SortingLayer::Default;
    if (_parentAfterFall) GetTransform().SetParent(_parentAfterFall);
    // Before the boil, the cooked picture is active but unseen, ready to fade in. Once it is the
    // current picture, hiding it would make the bundle vanish.
    if (heatedSpaghetti != _pastaRenderer) heatedSpaghetti->SetAlpha(0);
    heatedSpaghetti->GetTransform().SetPosition(GetTransform().Position() + Vec3(0, -kSoftBelow, 0));
    heatedSpaghetti->SetActive(true);
    heatedSpaghetti->sortingLayer = _pastaRenderer->sortingLayer;
    heatedSpaghetti->order = _pastaRenderer->order;
    heatedSpaghetti->GetTransform().SetEulerAngles(Vec3(0));
    onFallCompleted.Invoke(Self());
}

void SimmerlyPastaSpaghetti::BoilEffect() {
    // The two are equal once the first boil has finished, so cooked spaghetti isn't cooked again.
    if (_pastaRenderer == heatedSpaghetti) return;
    Tweens::Fade(unHeatedRenderer, 0, 1.1f);
    // A bundle that landed at y 2 sinks to 1.6 while the cooked picture rises from 1.3 to 1.5, so
    // the gap between them shrinks from 0.7 to 0.1.
    boilTween = Tweens::MoveY(this, GetTransform().Position().y - 0.4f, 1);
    Tweens::Fade(heatedSpaghetti, 1, 1.2f);
    Tweens::MoveY(heatedSpaghetti, heatedSpaghetti->GetTransform().Position().y + 0.2f, 1).OnComplete(this, [this] {
        // Replaces the place that StartBoilEffect stored for the raw picture, so a later stop
        // keeps the cooked one where it rose to.
        startPosition = heatedSpaghetti->GetTransform().LocalPosition();
        _pastaRenderer = heatedSpaghetti;
    });
}

}  // namespace SIMMERLY
