/*
 * Turns a press and release on the big button into the end of a minigame. The press swells the
 * button and disarms it; a release on the button reports the screen, hides the back button and
 * hands over to the minigame, while a release elsewhere only arms it again. The minigame calls
 * back into the button to bring the back button in again or to fade everything out.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/end_minigame_button.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFadeSeconds = 1;

// An object without a circle collider is left as it is.
void EnableCircle(const Node& object, bool enabled) {
    if (const auto circle = object.GetComponent<CircleCollider>()) circle->SetEnabled(enabled);
}

}  // namespace

void EndMinigameButton::Describe(Type<EndMinigameButton>& type) {
    type.Base<MinigameButton>();
    type.Field("additionalButton", &EndMinigameButton::additionalButton);
    type.Field("particlesWhenClicked", &EndMinigameButton::particlesWhenClicked);
    type.Field("onClickedSound", &EndMinigameButton::onClickedSound);
    type.Field("playSoundAtTouchRelease", &EndMinigameButton::playSoundAtTouchRelease);
    type.Field("minigame", &EndMinigameButton::minigame);
    type.Operation("DisplayBackButton", &EndMinigameButton::DisplayBackButton);
}
ENGINE_REGISTER(EndMinigameButton);

void EndMinigameButton::Start() {
    MinigameButton::Start();
    isInteractable = true;
    if (!minigame) minigame = GetComponentInParent<IEndableMinigame>();
    if (!minigame) minigame = FindComponent<IEndableMinigame>();
    // Has to be read before the first slide, since afterwards the position would no longer be the
    // shown one.
    if (goBackButton) m_goBackButtonShownX = RectTransform::Of(*goBackButton)->AnchoredPosition().x;
}

void EndMinigameButton::OnTouchBegan() {
    if (LoadingScreenShows()) return;
    if (!playSoundAtTouchRelease) onClickedSound.Play();
    m_isSelected = true;
    // The exchange lets the button swell only if it was armed, so a further press before it is
    // armed again does not swell it.
    if (std::exchange(isInteractable, false)) Swell(Ease::OutQuad);
}

void EndMinigameButton::OnTouchEnded() {
    if (LoadingScreenShows()) return;
    m_isSelected = false;
    // Released off the button, it is armed again. Released on it, it stays disarmed and counts as
    // used.
    isInteractable = !IsUnderFinger();
    if (!isInteractable) Use();
    SetToOriginalScale();
}

void EndMinigameButton::Use() {
    // Without this flag the button's own sound was already played at the press, so the release
    // gets the general popup sound instead.
    if (playSoundAtTouchRelease) {
        onClickedSound.Play();
    } else {
        QY::SoundManager::Settings()->PlayOpenPositivePopupSound();
    }
    Managers::GaManagerDunmarrow::SetCurrentScreen(Constants::Cloud::kScreenRoad, ScreenTypeDunmarrow::Game);
    DisplayBackButton(false);
    CalmScene();
    if (particlesWhenClicked) {
        particlesWhenClicked->GetTransform().SetPosition(FingerPosition());
        particlesWhenClicked->Play();
    }
    // Told last, when the back button is already on its way out, so the minigame is free to change
    // the button's state from here.
    if (minigame) minigame->OnEndButtonUsed(*this);
}

void EndMinigameButton::DisplayBackButton(bool display) {
    if (!goBackButton) return;
    // Hidden means one button width to the negative side: a width of 200 gives x = -200.
    SlideBackButton(display, display ? m_goBackButtonShownX : -RectTransform::Of(*goBackButton)->SizeDelta().x);
    // Only showing goes further. Without a back button the method has already returned, so neither
    // the collider nor the minigame hears of it.
    if (!display) return;
    SetColliderEnabled(true);
    if (minigame) minigame->OnBackButtonShown();
}

void EndMinigameButton::SetColliderEnabled(bool enabled) { EnableCircle(*this, enabled); }

// The callback hangs on this button's fade alone; the additional one runs for the same second.
// This button's own collider is not switched off here.
void EndMinigameButton::FadeOut(Callback<> onFaded) {
    QY::Tween::LaunchAlpha(this, 0, kFadeSeconds, onFaded);
    if (!additionalButton) return;
    EnableCircle(*additionalButton, false);
    QY::Tween::LaunchAlpha(additionalButton, 0, kFadeSeconds);
}

}  // namespace DM
