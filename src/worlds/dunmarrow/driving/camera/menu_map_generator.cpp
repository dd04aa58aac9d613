/*
 * Lays copies of one block end to end along x, sets a vehicle driving over them by itself, and
 * keeps the row ahead of it by reusing the blocks. Start builds the row and then starts the
 * vehicle; after that Update looks at the row once per updateTime. Both place blocks through
 * PlaceAtFront, and the xOffset it advances is the one record of where the row ends.
 */
#include "worlds/dunmarrow/driving/camera/menu_map_generator.h"

#include "engine/terrain/terrain_block.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/markers.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kCruisingDrive = 0.6f;
constexpr float kFarBehind = 300;
constexpr float kEndOfStrip = 25000;  // beyond it, positions get too coarse

// Takes the width from the first child that counts as ground. A block without such a child is 0
// wide, so the next block lands on the same spot.
float WidthOf(const SceneObject& block) {
    for (const Ref<Transform>& child : block.GetTransform().Children()) {
        const bool isGround = child->GetComponent<TerrainBlock>() || child->GetComponent<TerrainPlatCurveless>() ||
                              child->Name() == "GroundWithHole";
        if (isGround) return child->GetComponent<Collider>()->WorldBounds().Size().x;
    }
    return 0;
}

}  // namespace

void MenuMapGenerator::Describe(Type<MenuMapGenerator>& type) {
    type.Field("blockToSpawn", &MenuMapGenerator::blockToSpawn).Required();
    type.Field("mapSize", &MenuMapGenerator::mapSize);
    type.Field("loop", &MenuMapGenerator::loop);
    type.Field("destroyInputMovement", &MenuMapGenerator::destroyInputMovement);
    type.Field("updateTime", &MenuMapGenerator::updateTime);
    type.Field("xOffset", &MenuMapGenerator::xOffset);
    type.Field("car", &MenuMapGenerator::car);
}
ENGINE_REGISTER(MenuMapGenerator);

void MenuMapGenerator::Start() {
    for (int i = 0; i < mapSize; ++i) {
        listOfMaps.push_back(Instantiate(blockToSpawn, {.parent = GetTransform()}));
        PlaceAtFront(*listOfMaps.back());
    }
    StartCar();
    if (const auto camera = FollowCameraDM::Main()) camera->SetCameraMenu();
}

void MenuMapGenerator::StartCar() {
    const auto vehicle = car ? car->GetComponent<WheelJointCarMovement>() : FindComponent<WheelJointCarMovement>();
    if (!vehicle) return Log::Warning("No input movement to destroy for hexley vehicle");
    // Update measures from this object. If car was empty and no vehicle turned up, it stays empty
    // and Update leaves the row alone.
    car = vehicle->Owner();
    vehicle->SetAutomaticDrive(true, kCruisingDrive);
    if (destroyInputMovement) Destroy(vehicle->carMove);
}

void MenuMapGenerator::Update() {
    if (!loop || !car) return;
    timer += Time::Delta();
    if (timer <= updateTime) return;
    timer = 0;
    const float carX = car->GetTransform().Position().x;
    if (carX > kEndOfStrip) Tools::Scenes::ReloadRoadSceneCR();
    for (const Ref<SceneObject>& block : listOfMaps) {
        // With the vehicle at 500, blocks placed below 200 move. If several are due at once their
        // order does not matter, as they are copies of one template.
        if (block->GetTransform().Position().x < carX - kFarBehind) PlaceAtFront(*block);
    }
}

// The block goes to the old end, then the end moves on by its width. Four blocks 150 wide,
// starting from 0, stand at 0, 150, 300 and 450 and leave xOffset at 600.
void MenuMapGenerator::PlaceAtFront(SceneObject& block) {
    block.GetTransform().SetPosition(GetTransform().Position() + Vec3(xOffset, 0, 0));
    xOffset += WidthOf(block);
}

}  // namespace DM
