/*
 * Steps to the next vehicle and reloads the paint shop when the button is released under the
 * finger. The button starts locked and opens only if the world data arrives and marks a minigame
 * map; otherwise its sprite is hidden and it stays locked.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/paintshop_change_vehicle_button.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/world_data_wait.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr float kLockedSeconds = 1;
constexpr float kHiddenBackButtonX = -150;

}  // namespace

void PaintshopChangeVehicleButton::Describe(Type<PaintshopChangeVehicleButton>& type) {
    type.Base<MinigameButton>();
    type.Field("particlesWhenClicked", &PaintshopChangeVehicleButton::particlesWhenClicked);
}
ENGINE_REGISTER(PaintshopChangeVehicleButton);

void PaintshopChangeVehicleButton::Start() {
    MinigameButton::Start();
    // Set after the base Start, so that whatever that does, the button is locked until ShowInCity
    // opens it.
    isInteractable = false;
    StartRoutine(ShowInCity());
}

Routine PaintshopChangeVehicleButton::ShowInCity() {
    if (!co_await RequireWorldData()) co_return;
    if (!DataDunmarrow::Instance()->isMinigameMap) co_return GetComponent<SpriteRenderer>()->SetEnabled(false);
    co_await Seconds(kLockedSeconds);
    EnableIsInteractable();
}

void PaintshopChangeVehicleButton::OnTouchBegan() {
    if (LoadingScreenShows()) return;
    // Noted even while locked; only the swelling depends on the lock.
    m_isSelected = true;
    if (isInteractable) Swell(Ease::InCirc);
}

void PaintshopChangeVehicleButton::OnTouchEnded() {
    if (LoadingScreenShows()) return;
    m_isSelected = false;
    if (!isInteractable) return;
    Shrink(Ease::OutSine);
    // Sliding the finger off before letting go shrinks the button without changing the vehicle.
    if (IsUnderFinger()) ChangeVehicle();
}

void PaintshopChangeVehicleButton::ChangeVehicle() {
    // Locked first, so a second release during the fade cannot skip a vehicle.
    isInteractable = false;
    QY::SoundManager::Settings()->PlayOpenPositivePopupSound();
    if (goBackButton) SlideBackButton(false, kHiddenBackButtonX);
    CalmScene();
    if (particlesWhenClicked) Instantiate(particlesWhenClicked, {.position = FingerPosition()});

    const auto data = DataDunmarrow::Instance();
    // The cycle includes -1: with four names, 2 goes to 3, 3 to -1 and -1 to 0. It has to be
    // stored before the scene is loaded anew.
    if (++data->carID >= std::ssize(data->carNames)) data->carID = -1;
    QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::Scenes::Paintshop, true, false, /*fadeIn*/ false,
                                                    /*fadeOut*/ false);
}

}  // namespace DM
