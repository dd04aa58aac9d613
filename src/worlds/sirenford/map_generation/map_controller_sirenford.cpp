/*
 * Builds a playable map from the chosen map and truck, one step after another in a single routine:
 * blocks, backdrop, sky, passers-by, truck, and the camera's box. The steps share members, so
 * their order matters: laying the blocks sets the map's end, which the camera's box needs, and
 * waking blocks supply the points for the passers-by. Steps that cannot be done without return
 * false, and the routine then goes back to the selection menu. A missing backdrop is only logged.
 */
#include "worlds/sirenford/map_generation/map_controller_sirenford.h"

#include <cmath>
#include <memory>

#include "engine/physics/polygon_collider.h"
#include "engine/storage/remote_settings.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/sirenford/map_generation/block_plan.h"
#include "worlds/sirenford/map_generation/map_generation_tools.h"
#include "worlds/sirenford/truck/player_movement_sirenford.h"
#include "worlds/sirenford/world_manager/analytics.h"
#include "worlds/sirenford/world_manager/constants.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using namespace Engine;
using QY::AddressablesManager;

namespace Sirenford {
namespace {

// The camera's box: the map's width, and these heights.
constexpr float kConfinerTop = 28;
constexpr float kConfinerBottom = -30;
constexpr float kParallaxInitDelay = 0.1f;  // seconds, for the camera to settle on the truck
constexpr float kParallaxLayersY = 0;
constexpr Vec3 kParking{1000, 0, 0};  // where blocks wait, out of sight, until all have come

// Has to stay below count, as DrawIndex promises, because the result is used directly as an index.
int RandomIndex(int count) { return QY::DataManager::GetRandomRange(0, count); }

/// The block slots that the loads fill in any order.
/// The loaded blocks, in the order of the road.
struct Slots {
    std::vector<AssetRef<Template>> blocks;
    bool failed = false;
};

}  // namespace

void MapControllerSirenford::Describe(Type<MapControllerSirenford>& type) {
    using Self = MapControllerSirenford;
    type.Field("editor_selectedMap", &Self::editor_selectedMap);
    type.Field("editor_selectedCharacter", &Self::editor_selectedCharacter);
    type.Field("selectionData", &Self::selectionData);
    type.Field("useEditorBlocksOrderIdKey", &Self::useEditorBlocksOrderIdKey);
    type.Field("editorMapId", &Self::editorMapId);
    type.Field("m_playerStartPosition", &Self::m_playerStartPosition);
    type.Field("m_colliderBoundingBoxConfiner", &Self::m_colliderBoundingBoxConfiner);
    type.Field("skyColor", &Self::skyColor);
    type.Field("m_onMapCreated", &Self::m_onMapCreated);
    type.Field("nEnd", &Self::nEnd);
    type.Field("m_mapStartXPosition", &Self::m_mapStartXPosition);
    type.Field("m_blocksYPosition", &Self::m_blocksYPosition);
    type.Field("npcPoolVariable", &Self::npcPoolVariable).Required();
    type.Field("eventTransforms", &Self::eventTransforms).Required();
    type.Field("npcStartTransforms", &Self::npcStartTransforms).Required();
    type.Field("npcInstanceTransforms", &Self::npcInstanceTransforms).Required();
    type.Field("npcActiveInstances", &Self::npcActiveInstances).Required();
}
ENGINE_REGISTER(MapControllerSirenford);

void MapControllerSirenford::Start() { StartRoutine(Build()); }

// The loading animation runs until the last line, or until LeaveForSelection stops it, so each way
// out of this routine must end in one of the two.
Routine MapControllerSirenford::Build() {
    co_await Until([] { return static_cast<bool>(GameManagerSirenford::Instance()); });
    selectionData = GameManagerSirenford::Instance()->SelectionData;
    // Cleared before any block is made. The blocks add their points as they wake, so clearing
    // later would lose them.
    for (const auto& list : {npcStartTransforms, npcInstanceTransforms, eventTransforms}) list->Clear(true);
    npcActiveInstances->Clear(true);

    if (!selectionData || !selectionData->MapData() || !selectionData->CharacterData()) {
        Log::Error("No map or truck was chosen");
        co_return co_await LeaveForSelection();
    }
    if (!co_await GenerateMapAsync()) co_return co_await LeaveForSelection();
    co_await GenerateParallaxAsync();
    ColourSky();
    if (!co_await InstantiateRandomNPCsAsync()) co_return co_await LeaveForSelection();
    if (!co_await InstantiatePlayerAsync()) co_return co_await LeaveForSelection();
    ShapeConfiner();
    // Raised only when the blocks, the passers-by, the truck and the camera's box are ready. The
    // listeners are removed afterwards, so each hears of this map once.
    if (m_onMapCreated) {
        m_onMapCreated->Raise();
        m_onMapCreated->RemoveAllListeners();
    }
    if (m_backgroundParallax) co_await InitParallax();
    Analytics::SendEvent_MapStarted(selectionData->MapName(), selectionData->CharacterName(), m_numberOfBlocksInMap,
                                    m_numberOfEventsInMap);
    QY::ScenesManager::Instance()->StopLoadingAnimation();
}

// Text that does not start with a number, or a number too large for an int, makes stoi throw and
// gives 0. Trailing text is ignored, so "2x" gives 2. The range is not checked here; ChooseOrder
// does that.
int MapControllerSirenford::OrderIndex() const {
    const std::string remote = RemoteSettings::GetString(kRemoteMapBlockOrderIdKey);
    try {
        return remote.empty() ? 0 : std::stoi(remote);
    } catch (const std::exception&) {
        Log::Error("The block order '{}' is no number: order 0 is used", remote);
        return 0;
    }
}

// Works in stages: plan the addresses, load all templates at once, make the blocks out of sight,
// then lay them side by side. Nothing is placed before every block exists, so a failed load or a
// block without its component leaves no half-built road.
Task<bool> MapControllerSirenford::GenerateMapAsync() {
    const CharacterData& truck = *selectionData->CharacterData();
    const MapData& map = *selectionData->MapData();
    const MapBlockArrayVariable* order = ChooseOrder(truck, OrderIndex());
    if (!order) {
        Log::Error("{} has no block order", truck.characterName);
        co_return false;
    }
    m_numberOfBlocksInMap = static_cast<int>(order->Blocks().size());
    BlockPlan plan = PlanBlocks(order->Blocks(), map, truck, nEnd, RandomIndex);
    m_numberOfEventsInMap = plan.events;

    // Shared with the callbacks, because this task can give up while loads are still running, and
    // a late answer must still find its slot.
    const auto slots = std::make_shared<Slots>();
    // Sized before the first load starts, since the callbacks write by index and may answer in any
    // order.
    slots->blocks.resize(plan.addresses.size());
    for (size_t index = 0; index < plan.addresses.size(); ++index) {
        const auto loaded = [slots, index](AssetRef<Template> block) { slots->blocks[index] = std::move(block); };
        const auto replace = [slots, index](std::string) {
            // A block that fails to load is replaced by the first one, provided that one has
            // already arrived. A failure of the first block itself, or one that comes before it,
            // sets the flag that ends the wait below.
            if (index > 0 && slots->blocks[0]) {
                Log::Error("Could not find piece. Adding first one - this should change for a default empty piece...");
                slots->blocks[index] = slots->blocks[0];
            } else {
                Log::Error("Piece not found! Add security here");
                slots->failed = true;
            }
        };
        AddressablesManager::LoadAssetAsync<Template>(plan.addresses[index], {this, loaded}, {this, replace});
    }
    // Waiting slot by slot takes no longer than the slowest load, because all of them are already
    // under way.
    for (size_t index = 0; index < slots->blocks.size(); ++index) {
        while (!slots->blocks[index]) {
            if (slots->failed) {
                Log::Error("Cannot create map :( ");
                co_return false;
            }
            co_await NextFrame();
        }
    }

    // One block a frame, so that no frame of the loading screen makes them all.
    std::vector<Ref<MapBlockUpdaterShapeController>> blocks;
    for (const AssetRef<Template>& block : slots->blocks) {
        const Ref<SceneObject> instance = Instantiate(block, {.position = kParking});
        const Ref<MapBlockUpdaterShapeController> shape =
            instance ? instance->GetComponent<MapBlockUpdaterShapeController>() : nullptr;
        if (!shape) {
            Log::Error("Loaded object withou proper components!");
            if (instance) Destroy(instance);
            // The blocks made so far have no common parent yet, so they are destroyed one by one.
            for (const Ref<MapBlockUpdaterShapeController>& made : blocks) {
                if (made) Destroy(made->Owner());
            }
            Log::Error("Cannot create map :( ");
            co_return false;
        }
        blocks.push_back(shape);
        co_await NextFrame();
    }

    m_roadParent = SceneObject::Create("road");
    m_roadParent->GetTransform().SetParent(GetTransform(), Keep::Local);
    m_roadParent->GetTransform().SetLocalPosition(Vec3(0));
    // Each block starts where the rounded width of the one before ends. From 0, widths of 50, 40.5
    // and 41.5 give starts at 0, 50 and 90, and the map ends at 132.
    float x = static_cast<float>(m_mapStartXPosition);
    for (const Ref<MapBlockUpdaterShapeController>& block : blocks) {
        // Frames have passed since the blocks were made, so one may have been destroyed in the
        // meantime.
        if (!block) co_return false;
        block->GetTransform().SetParent(m_roadParent->GetTransform());
        block->GetTransform().SetPosition({x, m_blocksYPosition, 0});
        x += std::nearbyint(block->GetXBlockSize());  // halves to the even number, so blocks start on whole numbers
    }
    m_mapEndXPosition = x;
    m_mapBlockInstances = blocks;

    // The blocks sign up for distance updates only when all of them stand in their final places,
    // one frame after the last was moved.
    co_await NextFrame();
    for (const Ref<MapBlockUpdaterShapeController>& block : m_mapBlockInstances) {
        if (block) block->TryAddUpdaterListener();
    }
    co_return true;
}

// Waits for either answer and returns nothing: on failure m_backgroundParallax stays null, and
// Build then skips its set-up.
Task<> MapControllerSirenford::GenerateParallaxAsync() {
    m_backgroundParallax = nullptr;
    const std::string address = selectionData->MapData()->GetParallaxTemplatePath();
    const auto answered = std::make_shared<bool>(false);
    AddressablesManager::LoadAssetAsync<Template>(
        address,
        {this,
         [this, answered](AssetRef<Template> parallax) {
             *answered = true;
             const Ref<SceneObject> instance = Instantiate(parallax, {.parent = GetTransform()});
             if (instance) m_backgroundParallax = instance->GetComponent<BackgroundParallaxV2>();
         }},
        {this, [answered](std::string failed) {
             *answered = true;
             Log::Error("No backdrop at {}", failed);
         }});
    co_await Until([answered] { return *answered; });
}

void MapControllerSirenford::ColourSky() {
    const MapData& map = *selectionData->MapData();
    // Both ends of the gradient are changed or neither, so a new colour is not mixed with an old
    // one.
    if (!skyColor || !skyColor->colorStart || !skyColor->colorEnd || !map.topSkyColor || !map.bottomSkyColor) return;
    for (const auto& [target, source] :
         {std::pair{skyColor->colorStart, map.topSkyColor}, std::pair{skyColor->colorEnd, map.bottomSkyColor}}) {
        target->InitialValue = source->Color();
        target->SetColor(source->Color());
    }
}

Task<bool> MapControllerSirenford::InstantiateRandomNPCsAsync() {
    // The list grows while the blocks wake, so it is copied first.
    const std::vector<Ref<Transform>> points = npcStartTransforms->RuntimeValue();
    for (const Ref<Transform>& point : points) {
        if (!point) continue;
        if (!co_await InstantiateRandomNPCAsync(point->Position())) co_return false;
    }
    co_return true;
}

/// The lists of passers-by must stay aligned with the points: when the drawn one does not load, the others are tried.
Task<bool> MapControllerSirenford::InstantiateRandomNPCAsync(Vec3 position) {
    const int count = npcPoolVariable->Length();
    // A pool of length 0 must not reach RandomIndex; the loop below then does not run and the
    // method fails.
    const int first = count > 0 ? RandomIndex(count) : 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        // Wraps round, so each entry is tried once at most. With five entries and a start at 3,
        // the order is 3, 4, 0, 1, 2.
        const std::string address = npcPoolVariable->GetString((first + attempt) % count);
        const AssetRef<Template> npc = co_await MapGenerationTools::LoadNPCAsync(address);
        const Ref<SceneObject> instance =
            npc ? Instantiate(npc, {.position = position, .rotation = Quat(1, 0, 0, 0)}) : nullptr;
        if (!instance) continue;
        selectionData->NPCPath = address;
        // These two lists grow together, so that one index means the same passer-by in both.
        npcInstanceTransforms->Add(instance->GetTransform());
        npcActiveInstances->Add(false);
        co_return true;
    }
    Log::Error("Cannot instantiate NPC");
    co_return false;
}

Task<bool> MapControllerSirenford::InstantiatePlayerAsync() {
    m_playerInstance = nullptr;
    const Vec3 position = m_playerStartPosition ? m_playerStartPosition->value() : Vec3(0);
    const AssetRef<Template> truck =
        co_await MapGenerationTools::LoadPlayerAsync(selectionData->CharacterData()->templatePath.Value());
    // Looked up on the template, so that an unusable truck is turned down before anything is put
    // into the scene.
    const Ref<PlayerMovementSirenford> movement = truck ? truck->GetComponent<PlayerMovementSirenford>() : nullptr;
    if (!movement) {
        Log::Error("Could not instantiate player");
        co_return false;
    }
    if (movement->AllowInput) movement->AllowInput->SetTrue();
    co_await NextFrame();
    const Ref<SceneObject> instance = Instantiate(truck, {.position = position, .rotation = Quat(1, 0, 0, 0)});
    m_playerInstance = instance ? instance->GetComponent<PlayerMovementSirenford>() : nullptr;
    co_return static_cast<bool>(m_playerInstance);
}

// Needs m_mapEndXPosition, so it has to run after the blocks are laid. The corners go round the
// box from the top left by way of the bottom; for a map from 0 to 132 they are (0, 28), (0, -30),
// (132, -30) and (132, 28).
void MapControllerSirenford::ShapeConfiner() {
    if (!m_colliderBoundingBoxConfiner) return;
    const Ref<PolygonCollider> box = m_colliderBoundingBoxConfiner->Collider2D().As<PolygonCollider>();
    if (!box) return;
    const float left = static_cast<float>(m_mapStartXPosition), right = m_mapEndXPosition;
    box->SetPoints({{left, kConfinerTop}, {left, kConfinerBottom}, {right, kConfinerBottom}, {right, kConfinerTop}});
}

Routine MapControllerSirenford::InitParallax() {
    co_await Seconds(kParallaxInitDelay);
    if (!m_backgroundParallax) co_return;
    m_backgroundParallax->Init();
    co_await NextFrame();
    // Checked again after each wait, because the backdrop may be destroyed while this routine
    // sleeps.
    if (!m_backgroundParallax) co_return;
    for (const auto& layer : m_backgroundParallax->GetLayers()) {
        if (!layer) continue;
        const Vec3 at = layer->GetTransform().Position();
        // Only the height is changed; x and z keep the values they have after Init.
        layer->GetTransform().SetPosition({at.x, kParallaxLayersY, at.z});
    }
}

/// No start is reported: the child is taken back to choose again.
Routine MapControllerSirenford::LeaveForSelection() {
    const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance();
    if (!scenes) co_return;
    scenes->StopLoadingAnimation();
    // The wait also ends when the scene manager itself goes away, which is why it is tested once
    // more before use.
    co_await Until([scenes] { return !scenes || scenes->LoadSceneIsAllowed(); });
    if (scenes) scenes->FadeAndLoadScene(Constants::SceneNames::kSelectionMenu, true, false, true, true);
}

// Runs however the map is left, so a quit is also reported when the build was given up and no
// start was sent. Without a selection there is nothing to name, and nothing is reported.
void MapControllerSirenford::OnDestroy() {
    if (!selectionData) return;
    QY::Trace("Debug", "Leaving the map {} of {}: {} blocks, {} events", selectionData->MapName(),
              selectionData->CharacterName(), m_numberOfBlocksInMap, m_numberOfEventsInMap);
    Analytics::SendEvent_MapQuit(selectionData->MapName(), selectionData->CharacterName(), m_numberOfBlocksInMap,
                                 m_numberOfEventsInMap);
}

}  // namespace Sirenford
