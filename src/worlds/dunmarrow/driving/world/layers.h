#pragma once

#include <array>

#include "engine/scene/layers.h"

/// The world's physics layers. Data uses the same names.
namespace DM::Constants::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int GroundForWheels = 8;     ///< carries wheels, props and mud
inline constexpr int CarBody = 9;             ///< the player's body
inline constexpr int Onlygroundcollide = 10;  ///< wheels
inline constexpr int MainCar = 11;            ///< the drill and the blade
inline constexpr int NoCarCol = 12;           ///< the bucket and the claw
inline constexpr int EventObjects = 13;
inline constexpr int SlowCarLayer = 14;  ///< slow zones
inline constexpr int MovableBridge = 15;
inline constexpr int DiggingCarLayer = 16;     ///< soil that the drill bores through
inline constexpr int InteractableObject = 17;  ///< loose props
inline constexpr int PNJ = 18;                 ///< other vehicles' bodies, and the player's while it is lifted
inline constexpr int InteractableObjectGroundOnly = 19;
inline constexpr int MudNoCol = 20;
inline constexpr int Mud = 21;
inline constexpr int CollideOnlyMainCar = 22;
inline constexpr int CollideOnlyDefault = 23;
inline constexpr int Tool = 24;
inline constexpr int Ramp = 25;
inline constexpr int Minigame = 26;
inline constexpr int HexleyTriggerLayer = 27;  ///< zones that only vehicle bodies enter
inline constexpr int MudNoColNoBlur = 28;

inline constexpr auto DefaultMask = Engine::LayerMask::Of(Default);
inline constexpr auto TransparentFXMask = Engine::LayerMask::Of(TransparentFX);
inline constexpr auto Ignore_RaycastMask = Engine::LayerMask::Of(Ignore_Raycast);
inline constexpr auto WaterMask = Engine::LayerMask::Of(Water);
inline constexpr auto UIMask = Engine::LayerMask::Of(UI);
inline constexpr auto GroundForWheelsMask = Engine::LayerMask::Of(GroundForWheels);
inline constexpr auto CarBodyMask = Engine::LayerMask::Of(CarBody);
inline constexpr auto OnlygroundcollideMask = Engine::LayerMask::Of(Onlygroundcollide);
inline constexpr auto MainCarMask = Engine::LayerMask::Of(MainCar);
inline constexpr auto NoCarColMask = Engine::LayerMask::Of(NoCarCol);
inline constexpr auto EventObjectsMask = Engine::LayerMask::Of(EventObjects);
inline constexpr auto SlowCarLayerMask = Engine::LayerMask::Of(SlowCarLayer);
inline constexpr auto MovableBridgeMask = Engine::LayerMask::Of(MovableBridge);
inline constexpr auto DiggingCarLayerMask = Engine::LayerMask::Of(DiggingCarLayer);
inline constexpr auto InteractableObjectMask = Engine::LayerMask::Of(InteractableObject);
inline constexpr auto PNJMask = Engine::LayerMask::Of(PNJ);
inline constexpr auto InteractableObjectGroundOnlyMask = Engine::LayerMask::Of(InteractableObjectGroundOnly);
inline constexpr auto MudNoColMask = Engine::LayerMask::Of(MudNoCol);
inline constexpr auto MudMask = Engine::LayerMask::Of(Mud);
inline constexpr auto CollideOnlyMainCarMask = Engine::LayerMask::Of(CollideOnlyMainCar);
inline constexpr auto CollideOnlyDefaultMask = Engine::LayerMask::Of(CollideOnlyDefault);
inline constexpr auto ToolMask = Engine::LayerMask::Of(Tool);
inline constexpr auto RampMask = Engine::LayerMask::Of(Ramp);
inline constexpr auto MinigameMask = Engine::LayerMask::Of(Minigame);
inline constexpr auto HexleyTriggerLayerMask = Engine::LayerMask::Of(HexleyTriggerLayer);
inline constexpr auto MudNoColNoBlurMask = Engine::LayerMask::Of(MudNoColNoBlur);

/// For each layer, those that it collides with.
extern const std::array<Engine::LayerMask, Engine::Layers::kCount> LayerCollisionMasks;

/// The matrix stays in force until another world installs its own.
void SetCollisionMatrixFromConstants();

}  // namespace DM::Constants::Layers
