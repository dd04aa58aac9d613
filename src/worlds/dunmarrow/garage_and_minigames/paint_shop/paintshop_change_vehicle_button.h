#pragma once

#include "worlds/dunmarrow/garage_and_minigames/garage/minigame_button.h"

namespace DM {

/// Opens the paint shop anew with the next vehicle. It only shows in the city, where any vehicle will do.
class PaintshopChangeVehicleButton : public MinigameButton {
public:
    static void Describe(Engine::Type<PaintshopChangeVehicleButton>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    void EnableIsInteractable() { isInteractable = true; }

    Engine::AssetRef<Engine::Template> particlesWhenClicked;

private:
    void Start() override;
    Engine::Routine ShowInCity();
    void ChangeVehicle();
};

}  // namespace DM
