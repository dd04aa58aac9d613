/*
 * Declares the one shared object that holds the state of the running map and the steps that build
 * it. Building is split into coroutines, so the work can spread over several frames. Three of the
 * generating steps hand back a bool, while the parallax step gives no result for its caller to act
 * on. Shared variables and lists are held as asset references, through which other objects holding
 * the same assets can see the same values.
 */
#pragma once

#include <vector>

#include "components/backgrounds/background_parallax_v2.h"
#include "components/looks/two_color_gradients.h"
#include "framework/core/singleton.h"
#include "framework/modular/game_event.h"
#include "framework/modular/list_variables.h"
#include "worlds/sirenford/map_generation/map_block_updater_shape_controller.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

// A forward declaration is enough because this header only keeps a reference to the type; code
// that uses its members has to include the full header.
class PlayerMovementSirenford;

/// Builds the map of "Sirenford_Game" from the child's choice: the road of blocks, the backdrop and sky, a passer-by
/// at each of the blocks' points, and the truck. A map that cannot be made sends the child back to the selection.
class MapControllerSirenford : public Singleton<MapControllerSirenford> {
public:
    static constexpr char kRemoteMapBlockOrderIdKey[] = "map_block_order_id";

    static void Describe(Engine::Type<MapControllerSirenford>& type);

    // Reads 0 until the private member is first written, so a value taken before the road exists
    // says nothing about the map.
    float MapEndXPosition() const { return m_mapEndXPosition; }

    Engine::AssetRef<MapData> editor_selectedMap;  ///< development aids, not read while playing
    Engine::AssetRef<CharacterData> editor_selectedCharacter;
    Engine::AssetRef<SelectionData> selectionData;
    bool useEditorBlocksOrderIdKey = false;
    int editorMapId = 0;
    Engine::AssetRef<QY::Modular::Vector3Variable> m_playerStartPosition;
    Engine::AssetRef<QY::Modular::Collider2DRefVariable> m_colliderBoundingBoxConfiner;
    Engine::Ref<SpriteGradientModular> skyColor;
    Engine::AssetRef<QY::Modular::GameEvent> m_onMapCreated;
    int nEnd = 1;
    // A whole number, unlike `m_mapEndXPosition`, so a fractional start would be cut off here.
    int m_mapStartXPosition = 0;
    float m_blocksYPosition = 0;
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> npcPoolVariable;
    Engine::AssetRef<QY::Modular::TransformListVariable> eventTransforms;
    Engine::AssetRef<QY::Modular::TransformListVariable> npcStartTransforms;
    Engine::AssetRef<QY::Modular::TransformListVariable> npcInstanceTransforms;
    Engine::AssetRef<QY::Modular::BoolListVariable> npcActiveInstances;

    Engine::Ref<PlayerMovementSirenford> m_playerInstance;
    Engine::Ref<Engine::SceneObject> m_roadParent;
    std::vector<Engine::Ref<MapBlockUpdaterShapeController>> m_mapBlockInstances;
    Engine::Ref<BackgroundParallaxV2> m_backgroundParallax;
    int m_numberOfBlocksInMap = 0;
    int m_numberOfEventsInMap = 0;

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Routine Build();
    Engine::Task<bool> GenerateMapAsync();
    Engine::Task<> GenerateParallaxAsync();
    void ColourSky();
    Engine::Task<bool> InstantiateRandomNPCsAsync();
    // The position comes by value, so the coroutine keeps its own copy across its waits.
    Engine::Task<bool> InstantiateRandomNPCAsync(Engine::Vec3 position);
    Engine::Task<bool> InstantiatePlayerAsync();
    void ShapeConfiner();
    Engine::Routine InitParallax();
    Engine::Routine LeaveForSelection();
    int OrderIndex() const;

    float m_mapEndXPosition = 0;
};

}  // namespace Sirenford
