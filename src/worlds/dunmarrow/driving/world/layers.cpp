#include "worlds/dunmarrow/driving/world/layers.h"

#include "framework/utilities/layer_mask_utility.h"

namespace DM::Constants::Layers {
namespace {

using Engine::LayerMask;

const Engine::Layers::Names kNames{
    {Ignore_Raycast, "Ignore_Raycast"},
    {GroundForWheels, "GroundForWheels"},
    {CarBody, "CarBody"},
    {Onlygroundcollide, "Onlygroundcollide"},
    {MainCar, "MainCar"},
    {NoCarCol, "NoCarCol"},
    {EventObjects, "EventObjects"},
    {SlowCarLayer, "SlowCarLayer"},
    {MovableBridge, "MovableBridge"},
    {DiggingCarLayer, "DiggingCarLayer"},
    {InteractableObject, "InteractableObject"},
    {PNJ, "PNJ"},
    {InteractableObjectGroundOnly, "InteractableObjectGroundOnly"},
    {MudNoCol, "MudNoCol"},
    {Mud, "Mud"},
    {CollideOnlyMainCar, "CollideOnlyMainCar"},
    {CollideOnlyDefault, "CollideOnlyDefault"},
    {Tool, "Tool"},
    {Ramp, "Ramp"},
    {Minigame, "Minigame"},
    {HexleyTriggerLayer, "HexleyTriggerLayer"},
    {MudNoColNoBlur, "MudNoColNoBlur"},
};

struct Meeting {
    int layer;
    LayerMask others;
};

/// Which layers meet, each pair listed once. A layer without a name meets all.
constexpr Meeting kMeetings[] = {
    {Default, DefaultMask | Ignore_RaycastMask | WaterMask | GroundForWheelsMask | CarBodyMask | MainCarMask |
                  NoCarColMask | DiggingCarLayerMask | InteractableObjectMask | PNJMask | MudNoColMask | MudMask |
                  CollideOnlyDefaultMask | ToolMask | MudNoColNoBlurMask},
    {Ignore_Raycast, Ignore_RaycastMask | WaterMask | GroundForWheelsMask | CarBodyMask | OnlygroundcollideMask |
                         MainCarMask | NoCarColMask | EventObjectsMask | InteractableObjectMask |
                         InteractableObjectGroundOnlyMask | MudMask | ToolMask},
    {Water, WaterMask | GroundForWheelsMask | CarBodyMask | OnlygroundcollideMask | MainCarMask | NoCarColMask |
                EventObjectsMask | MudMask | ToolMask},
    {GroundForWheels, GroundForWheelsMask | OnlygroundcollideMask | EventObjectsMask | MovableBridgeMask |
                          InteractableObjectMask | PNJMask | InteractableObjectGroundOnlyMask | MudMask | RampMask},
    {CarBody, CarBodyMask | MainCarMask | SlowCarLayerMask | MovableBridgeMask | DiggingCarLayerMask |
                  InteractableObjectMask | MudMask | CollideOnlyDefaultMask | RampMask | HexleyTriggerLayerMask},
    {Onlygroundcollide, MovableBridgeMask | DiggingCarLayerMask | RampMask},
    {MainCar, MainCarMask | InteractableObjectMask | MudMask | CollideOnlyMainCarMask | ToolMask},
    {NoCarCol, NoCarColMask | EventObjectsMask | MovableBridgeMask | InteractableObjectMask |
                   InteractableObjectGroundOnlyMask | MudMask},
    {EventObjects, EventObjectsMask | InteractableObjectGroundOnlyMask | MudMask | RampMask},
    {SlowCarLayer, InteractableObjectMask | PNJMask | MudMask},
    {MovableBridge, MovableBridgeMask | PNJMask | MudMask},
    {DiggingCarLayer, InteractableObjectMask | PNJMask | MudMask},
    {InteractableObject, InteractableObjectMask | InteractableObjectGroundOnlyMask | CollideOnlyDefaultMask | RampMask |
                             HexleyTriggerLayerMask},
    {PNJ, MudMask | RampMask | HexleyTriggerLayerMask},
    {InteractableObjectGroundOnly, InteractableObjectGroundOnlyMask | RampMask},
    {MudNoCol, MudNoColMask | MudMask},
    {Mud, MudMask | ToolMask | MudNoColNoBlurMask},
    {CollideOnlyMainCar, ToolMask},
    {CollideOnlyDefault, CollideOnlyDefaultMask},
    {Minigame, ~HexleyTriggerLayerMask},
};

constexpr int kUnnamed[] = {3, 6, 7, 29, 30, 31};

constexpr auto BuildMatrix() {
    std::array<LayerMask, Engine::Layers::kCount> masks{};
    const auto meet = [&](int layer, LayerMask others) {
        masks[layer] = masks[layer] | others;
        for (int other = 0; other < Engine::Layers::kCount; ++other) {
            if (others.Contains(other)) masks[other] = masks[other] | LayerMask::Of(layer);
        }
    };
    for (const Meeting& meeting : kMeetings) meet(meeting.layer, meeting.others);
    for (const int layer : kUnnamed) meet(layer, LayerMask::All());
    return masks;
}

}  // namespace

const std::array<LayerMask, Engine::Layers::kCount> LayerCollisionMasks = BuildMatrix();

void SetCollisionMatrixFromConstants() {
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayerCollisionMasks);
}

}  // namespace DM::Constants::Layers
