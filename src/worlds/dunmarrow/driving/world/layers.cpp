/*
 * Names the world's physics layers and works out which of them collide. A table of pairs is turned
 * into one mask per layer when LayerCollisionMasks is initialised, and
 * SetCollisionMatrixFromConstants hands those masks to the physics. Changing who meets whom means
 * changing the table, not the masks.
 */
#include "worlds/dunmarrow/driving/world/layers.h"

#include "framework/utilities/layer_mask_utility.h"

namespace DM::Constants::Layers {
namespace {

using Engine::LayerMask;

// Default, TransparentFX, Water and UI have constants in the header but no entry here.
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

// One row of the table: a layer and the layers it meets. A pair stands under its lower number, so
// CarBody (9) lists HexleyTriggerLayer (27) and not the other way round; the table relies on Meet
// to fill in both sides. Minigame is the exception, as its row names all layers but one.
// TransparentFX and UI have no row, so they meet only Minigame and the unnamed layers.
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

// The numbers that have no constant in the header. A new layer that takes one of them must leave
// this list, or it goes on meeting everything whatever its row says.
constexpr int kUnnamed[] = {3, 6, 7, 29, 30, 31};

// Starts with no layer meeting another and only adds, so the order of the rows does not matter and
// no row can take back what another grants. SlowCarLayer (14), for example, gets 17, 18 and 21
// from its own row, 9 from CarBody's, 26 from Minigame's, and the six unnamed layers.
constexpr auto BuildMatrix() {
    auto matrix = QY::Functions::LayerMaskUtility::CollisionMatrix::NoneMeet();
    for (const Meeting& meeting : kMeetings) matrix.Meet(meeting.layer, meeting.others);
    for (const int layer : kUnnamed) matrix.Meet(layer, LayerMask::All());
    return matrix.Masks();
}

}  // namespace

const std::array<LayerMask, Engine::Layers::kCount> LayerCollisionMasks = BuildMatrix();

void SetCollisionMatrixFromConstants() {
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayerCollisionMasks);
}

}  // namespace DM::Constants::Layers
