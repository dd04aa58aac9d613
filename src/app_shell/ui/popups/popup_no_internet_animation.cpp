/*
 * Rocks the exclamation mark without end and, on a tap, plays one sequence that spins the sign and
 * knocks the mark aside. The two motions have separate handles, since a reset treats them
 * differently.
 */
#include "app_shell/ui/popups/popup_no_internet_animation.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kRockSeconds = 1;
constexpr float kSpinDegrees = 300, kSpinSeconds = 0.5f;
constexpr Vec2 kKnock{-75, 75};  ///< canvas units
// The knock lands just before the first half of the spin ends at 0.5 s. At 0.55 s each way it is
// over at 0.42 + 1.1 = 1.52 s.
constexpr float kKnockAtSeconds = 0.42f, kKnockSeconds = 0.55f;

}  // namespace

void PopupNoInternetAnimation::Describe(Type<PopupNoInternetAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("wifiSymbol", &PopupNoInternetAnimation::wifiSymbol).Required();
    type.Field("exclamationPoint", &PopupNoInternetAnimation::exclamationPoint).Required();
    type.Field("wifiButton", &PopupNoInternetAnimation::wifiButton).Required();
    type.Field("targetRotation", &PopupNoInternetAnimation::targetRotation);
}
ENGINE_REGISTER(PopupNoInternetAnimation);

void PopupNoInternetAnimation::Wake() { wifiButton->onClick.Add(this, &PopupNoInternetAnimation::OnWifiClicked); }

void PopupNoInternetAnimation::ResetAnimation() {
    m_rocking.Kill();
    // Completed, not killed: a spin cut short would leave the sign turned and the mark displaced.
    m_spin.Complete();
    // Starts at one extreme, so the swing runs from -25 to 25 degrees by default.
    exclamationPoint->SetLocalRotation(FromAngle(-targetRotation));
}

void PopupNoInternetAnimation::Play() {
    ResetAnimation();
    m_rocking = Tweens::RotateLocal(exclamationPoint, targetRotation, kRockSeconds).With(kSwing);
}

void PopupNoInternetAnimation::OnWifiClicked() {
    // The knock is relative, so overlapping spins would add up their offsets.
    if (m_spin) return;
    m_spin =
        Tweens::NewSequence(this)
            .Append(Tweens::RotateLocal(wifiSymbol, kSpinDegrees, kSpinSeconds, Tweens::Turn::Beyond360)
                        .Easing(Ease::InQuad))
            .Append(Tweens::RotateLocal(wifiSymbol, 0.f, kSpinSeconds, Tweens::Turn::Beyond360).Easing(Ease::InOutSine))
            .Insert(kKnockAtSeconds,
                    Tweens::MoveAnchored(exclamationPoint, kKnock, kKnockSeconds).Relative().PingPong(1));
}
