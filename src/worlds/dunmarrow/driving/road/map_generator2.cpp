/*
 * Builds the world to drive through from named blocks: a road with an end, or a city that goes
 * round. Build waits for the shared data, settles on a plan, places the blocks one after another
 * and asks for the car last. The car's callback puts the player in place, informs the camera and
 * sets m_init, which lets Update begin. Placing and moving both rely on xOffset, the right end of
 * the blocks measured from this object, so whatever shifts a block there has to correct it.
 */
#include "worlds/dunmarrow/driving/road/map_generator2.h"

#include "engine/physics/collider.h"
#include "engine/terrain/terrain_block.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/camera/end_game_animation_controller.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/road/block_address.h"
#include "worlds/dunmarrow/driving/scenery/paralax_layer.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/markers.h"
#include "worlds/dunmarrow/driving/world/scene_tools.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;
using Names = std::vector<std::string>;

// SelectMap writes isMinigameMap, and GarageUIButton reads it just once to decide whether it
// shows, so this component has to take its turn earlier.
constexpr int kBeforeSceneryAndButtons = -10;
// SelectMap falls back on the plans with this carID, so maps needs at least one of them; without
// it Build gives up and returns to the garage.
constexpr int kCraneID = 3;
constexpr char kPaintshopBlock[] = "Paintshop";
constexpr char kFallbackMinigameBlock[] = "Pizza";

constexpr float kCityTickSeconds = 0.25f;
constexpr float kCityReach = 90;      // a block that is farther from the player goes to the other end
constexpr float kCityLimitX = 25000;  // beyond it, floats are too coarse for the physics

template <class List>
int DrawIndex(const List& list) {
    return QY::DataManager::GetRandomRange(0, static_cast<int>(list.size()));
}

/// The index wraps round. An empty list gives an empty name.
std::string NameAt(const Names& names, int index) { return names.empty() ? "" : names[index % names.size()]; }

// Erases the name from the caller's own list, so the same index moves on to another entry. With
// index 4 and the names A, B, C, 4 % 3 takes B, 4 % 2 then takes A, the third call takes C, and
// after that the name is empty.
std::string TakeName(Names& names, int index) {
    std::string name = NameAt(names, index);
    if (!names.empty()) names.erase(std::ranges::find(names, name));
    return name;
}

/// That of its first piece of ground.
float BlockWidth(const Transform& block) {
    for (const Ref<Transform>& child : block.Children()) {
        const bool isGround = child->GetComponent<TerrainBlock>() || child->GetComponent<TerrainPlatCurveless>() ||
                              child->Name() == "GroundWithHole";
        if (isGround) return child->GetComponent<Collider>()->WorldBounds().Size().x;
    }
    // Without ground the block takes up no room, and the next one is placed at the same x.
    return 0;
}

}  // namespace

void MapGenerator2::Describe(Type<MapGenerator2>& type) {
    type.Order(kBeforeSceneryAndButtons);
    type.Field("carStartPosition", &MapGenerator2::carStartPosition).Required();
    type.Field("addressableRoadPath", &MapGenerator2::addressableRoadPath);
    type.Field("addressableMinigamePath", &MapGenerator2::addressableMinigamePath);
    type.Field("dontRepeatBlocks", &MapGenerator2::dontRepeatBlocks);
    type.Field("startBlocksPath", &MapGenerator2::startBlocksPath);
    type.Field("roadBlocksPath", &MapGenerator2::roadBlocksPath);
    type.Field("endBlocksPath", &MapGenerator2::endBlocksPath);
    type.Field("genericMinigamePossibilities", &MapGenerator2::genericMinigamePossibilities);
    type.Field("maps", &MapGenerator2::maps);
    type.Field("cityWithGamesMap", &MapGenerator2::cityWithGamesMap);
    type.Field("farBackgroundGenerator", &MapGenerator2::farBackgroundGenerator);
    type.Field("nearBacgkroundGenerator", &MapGenerator2::nearBacgkroundGenerator);
    type.Field("specialCityBackgroundsFront", &MapGenerator2::specialCityBackgroundsFront);
    type.Field("nearCityColor", &MapGenerator2::nearCityColor);
    type.Field("car", &MapGenerator2::car);
    type.Field("instantiatedBlockNames", &MapGenerator2::instantiatedBlockNames);
    type.Check([](const MapGenerator2& self, Checker& checker) { self.CheckBlocks(checker); });
}
ENGINE_REGISTER(MapGenerator2);

void MapGenerator2::CheckBlocks(Checker& checker) const {
    const auto check = [&](const std::string& folder, const Names& names) {
        for (const std::string& name : names) CheckAddress(BlockAddress(folder + name), checker);
    };
    for (const Names* names : {&startBlocksPath, &roadBlocksPath, &endBlocksPath}) check(addressableRoadPath, *names);
    for (const MinigamePossibilities& game : genericMinigamePossibilities)
        check(addressableMinigamePath, {game.blockPath});
    for (const MapType& map : maps) check(map.addressableSpecificPath, map.eventBlocksPath);
    check(cityWithGamesMap.addressableSpecificPath, cityWithGamesMap.eventBlocksPath);
    check("", specialCityBackgroundsFront);
}

Routine MapGenerator2::Build() {
    co_await Until([] { return static_cast<bool>(DataDunmarrow::Instance()); });
    SelectMap();
    if (!selectedMap) {
        Log::Error("Something really really bad happened. Quitting Application");
        co_return Tools::Scenes::FallBackToGarage();
    }
    if (DataDunmarrow::Instance()->isMinigameMap) {
        OnDataInitParallaxCallback();
        co_await BuildCity();
    } else {
        co_await BuildRoad();
    }
    // The car comes after the blocks, so that the road is there before the player. The callback
    // starts a routine because OnCarInstantiated waits for a frame.
    DataDunmarrow::InstantiateCar(
        {this, [this](Ref<WheelJointCarMovement> vehicle) { StartRoutine(OnCarInstantiated(vehicle)); }});
}

void MapGenerator2::OnDataInitParallaxCallback() {
    if (farBackgroundGenerator) farBackgroundGenerator->parallaxObjectsPath = specialCityBackgroundsFront;
    if (nearBacgkroundGenerator) nearBacgkroundGenerator->SetColor(nearCityColor);
}

void MapGenerator2::SelectMap() {
    DataDunmarrow& data = *DataDunmarrow::Instance();
    selectedCarID = data.carID;
    selectedMapID = data.mapID;
    // Without a car there is only the city. The shared mapID has to change first, since the next
    // line derives isMinigameMap from it.
    if (data.carID == -1) data.mapID = MapType::kCity;
    data.isMinigameMap = data.mapID == MapType::kCity;

    selectedMap = data.isMinigameMap ? &cityWithGamesMap : FindMap(selectedCarID, selectedMapID);
    if (selectedMap) return;
    Log::Error("mapID or carID was not valid or empty, setting car automatically");
    if (!SelectAnyMapOfCrane()) return;
    // Written back to the shared data, because BuildRoad copies these IDs to lastMapID and
    // lastCarID and would otherwise record the pair that matched no plan.
    data.carID = selectedCarID = selectedMap->carID;
    data.mapID = selectedMapID = selectedMap->mapID;
}

MapType* MapGenerator2::FindMap(int carID, int mapID) {
    // The result points into maps and is kept in selectedMap, so the vector must not be resized
    // afterwards.
    const auto found =
        std::ranges::find_if(maps, [&](const MapType& map) { return map.carID == carID && map.mapID == mapID; });
    return found == maps.end() ? nullptr : &*found;
}

bool MapGenerator2::SelectAnyMapOfCrane() {
    std::vector<MapType*> candidates;
    for (MapType& map : maps) {
        if (map.carID == kCraneID) candidates.push_back(&map);
    }
    if (!candidates.empty()) selectedMap = candidates[DrawIndex(candidates)];
    return !candidates.empty();
}

Routine MapGenerator2::BuildCity() {
    for (const std::string& name : selectedMap->eventBlocksPath) {
        co_await InstantiateBlock(name, selectedMap->addressableSpecificPath);
    }
    // The offset began at 0, so it now equals the city's length. From here on blocksSize stays
    // fixed, while xOffset travels with the blocks.
    blocksSize = xOffset;
}

Routine MapGenerator2::BuildRoad() {
    // Chosen before currentMinigamePath is overwritten below, since the choice depends on the old
    // value.
    const std::string minigame = ChooseMinigame().blockPath;
    const Ref<DataDunmarrow> data = DataDunmarrow::Instance();
    data->currentMinigamePath = minigame;
    data->lastMapID = data->mapID;
    data->lastCarID = data->carID;

    const int draw = DrawIndex(startBlocksPath);  // one draw serves the whole road
    co_await InstantiateBlock(NameAt(startBlocksPath, draw), addressableRoadPath);

    Names& sites = selectedMap->eventBlocksPath;
    int eventIndex = 0;
    for (const MapType::MapBlock kind : selectedMap->mapBlocks) {
        std::string name, folder = addressableMinigamePath;
        switch (kind) {
            case MapType::MapBlock::Road:
                // Taking a name shortens roadBlocksPath itself, so a plan with more Road entries
                // than there are names gets empty ones at the end, and those blocks are left out.
                name = dontRepeatBlocks ? TakeName(roadBlocksPath, draw) : NameAt(roadBlocksPath, draw);
                folder = addressableRoadPath;
                break;
            case MapType::MapBlock::Event:
                name = selectedMap->randomEventOrder ? TakeName(sites, draw) : NameAt(sites, eventIndex++);
                folder = selectedMap->addressableSpecificPath;
                QY::Trace("Debug", "Addressable name: {}", name);
                QY::Trace("Debug", "Addressable specific path: {}", folder);
                break;
            case MapType::MapBlock::Minigame:
                name = minigame;
                break;
            case MapType::MapBlock::Paintshop:
                name = kPaintshopBlock;
                break;
        }
        co_await InstantiateBlock(name, folder);
    }
    co_await InstantiateBlock(NameAt(endBlocksPath, DrawIndex(endBlocksPath)), addressableRoadPath);
}

/// The one that the child has just come back from; otherwise any but the last road's.
MinigamePossibilities MapGenerator2::ChooseMinigame() const {
    const DataDunmarrow& data = *DataDunmarrow::Instance();
    const auto& games = genericMinigamePossibilities;
    size_t index = 0;
    if (!data.currentMinigamePath.empty() && data.firstEnteredMinigame) {
        // A path that is not in the list gives games.size(), which the range test below turns into
        // the fallback.
        index = std::ranges::find(games, data.currentMinigamePath, &MinigamePossibilities::blockPath) - games.begin();
    } else if (!games.empty()) {
        index = DrawIndex(games);
        // A draw that hits the previous minigame moves on by one, round the end: of 4 games, 3
        // becomes 0. A single game stays at 0 and so repeats.
        if (games[index].blockPath == data.currentMinigamePath) index = (index + 1) % games.size();
    }
    if (index >= games.size()) {
        Log::Warning("Something went wrong selecting a minigame. Assigning pizza by default");
        return {.blockPath = kFallbackMinigameBlock};
    }

    MinigamePossibilities chosen = games[index];
    QY::Trace("Player", "Minigame selected: {}", chosen.blockPath);
    if (selectedMap->useGenericMinigamesChoice) return chosen;
    const std::vector<int>& positions = selectedMap->minigamePositions;
    if (positions.size() != games.size()) {
        Log::Warning("Be careful, minigames positions and minigames possibilities should have the same length");
    }
    // The plan's own position replaces the game's by index; where the plan's list is too short,
    // the game keeps the position it came with.
    if (index < positions.size()) chosen.mapPosition = positions[index];
    return chosen;
}

/// A block without a name, or one that fails to load, is left out.
Routine MapGenerator2::InstantiateBlock(std::string blockName, std::string specificPath) {
    if (blockName.empty()) co_return;
    if (!m_loadedBlocks.contains(blockName)) {
        co_await QY::AddressablesManager::LoadAssetAsyncCR<Template>(
            BlockAddress(specificPath + blockName),
            {this, [this, blockName](AssetRef<Template> block) { m_loadedBlocks[blockName] = std::move(block); }});
    }
    // Without an entry nothing is placed and xOffset stays as it is, so the next block joins on
    // with no gap.
    if (m_loadedBlocks.contains(blockName)) PositionInstance(blockName);
}

void MapGenerator2::PositionInstance(const std::string& blockName) {
    const Ref<SceneObject> block =
        Instantiate(m_loadedBlocks.at(blockName), {.parent = GetTransform(), .position = RightEnd()});
    instantiatedBlockNames.push_back(blockName);
    listOfMaps.emplace_back(block->GetTransform());
    // Has to follow the placing, because RightEnd reads xOffset: blocks 50 and 60 wide go to 0 and
    // 50 from this object and leave the offset at 110.
    xOffset += BlockWidth(block->GetTransform());

    if (const auto ending = block->GetComponentInChildren<EndGameAnimationController>()) {
        endBlock = block;
        endingController = ending;
    }
}

Routine MapGenerator2::OnCarInstantiated(Ref<WheelJointCarMovement> vehicle) {
    if (!vehicle) vehicle = FindComponent<WheelJointCarMovement>();
    const Ref<DataDunmarrow> data = DataDunmarrow::Instance();
    data->selectedCar = vehicle;
    car = vehicle->Owner();

    // At once, so that it sets off no trigger at the place where it was made.
    const Vec3 place = data->carPos != Vec3(0) ? data->carPos : carStartPosition->Position();
    car->GetTransform().SetPosition(place);
    if (data->isMinigameMap) CatchUpWithCar();

    Ref<FollowCameraDM> camera = FollowCameraDM::Main();
    if (!camera) camera = FindComponent<FollowCameraDM>();
    if (camera) camera->OnCarInitialized(car->GetTransform());

    co_await NextFrame();
    if (data->isMinigameMap) vehicle->allowLifting = false;
    lastTickPos = place.x;
    // Update does nothing before this, so it cannot shift blocks while the player is still being
    // put in place.
    m_init = true;
    if (const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();
}

/// Back from a minigame, the player may be many city lengths from where the blocks were laid.
void MapGenerator2::CatchUpWithCar() {
    // The city is laid to the right of this object, so this tells which way the blocks must
    // travel. Take blocks 100 wide at 0, 100 and 200 and a player at 1000: three passes bring them
    // to 900, 1000 and 1100, the fourth moves the first one to 1200, and the fifth moves nothing
    // and ends the loop. With a length of 0 the blocks would get no nearer, so the loop must not
    // start.
    const bool isAhead = car->GetTransform().Position().x >= GetTransform().Position().x;
    while (blocksSize > 0 && UpdateBlocks(isAhead)) continue;
}

void MapGenerator2::Update() {
    // The address of the plan tells the city from a road; a road keeps its blocks where they were
    // laid.
    if (!m_init || !car || selectedMap != &cityWithGamesMap) return;
    timer += Time::Delta();
    if (timer <= kCityTickSeconds) return;
    timer = 0;

    const float x = car->GetTransform().Position().x;
    if (x > kCityLimitX) {
        DataDunmarrow::Instance()->ResetCamAndPlayerPos();
        QY::ScenesManager::Instance()->FadeAndLoadScene(Constants::Scenes::Road, true);
    }
    UpdateBlocks(x > lastTickPos);
    lastTickPos = x;
}

bool MapGenerator2::UpdateBlocks(bool isGoingForward) {
    // The block that is farthest back has to go first, or the city would change its order.
    const auto blockX = [](const Ref<Transform>& block) { return block->Position().x; };
    std::ranges::sort(listOfMaps, {}, blockX);

    bool moved = false;
    for (const Ref<Transform>& block : listOfMaps) {
        const float distance = blockX(block) - car->GetTransform().Position().x;
        // Only blocks left behind move. Going forward with the player at 100, a block at 0 has
        // distance -100 and moves, one at 50 has -50 and stays, and blocks ahead stay however far
        // they are.
        if (isGoingForward ? distance >= -kCityReach : distance <= kCityReach) continue;
        isGoingForward ? RepositionInstance(*block) : RepositionInstanceAtFirst(*block);
        moved = true;
    }
    return moved;
}

void MapGenerator2::RepositionInstance(Transform& block) {
    const float width = BlockWidth(block);
    // Blocks have to arrive here from left to right: each takes the current right end, then pushes
    // it on for the next.
    block.SetPosition(RightEnd());
    xOffset += width;
}

void MapGenerator2::RepositionInstanceAtFirst(Transform& block) {
    // The block gives up the right end, so the offset shrinks by its width, and a whole city
    // length back puts it before the leftmost one. With blocks 50, 60 and 40 wide at 0, 50 and
    // 110, the last goes to -40 and the offset falls from 150 to 110.
    xOffset -= BlockWidth(block);
    block.Move({-blocksSize, 0, 0});
}

}  // namespace DM
