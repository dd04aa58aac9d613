/*
 * Measures a road block for whoever lays the road, and signs it up with the manager that updates
 * things by their distance from the player. Signing up is a separate call, so it can wait until
 * the block stands in its place, and a flag pairs it with the removal on destruction.
 */
#include "worlds/sirenford/map_generation/map_block_updater_shape_controller.h"

#include "engine/physics/edge_collider.h"
#include "framework/input/update_on_player_distance_manager.h"

using namespace Engine;
using QY::UpdateOnPlayerDistanceManager;

void MapBlockUpdaterShapeController::Describe(Type<MapBlockUpdaterShapeController>& type) {
    type.Field("addToDistanceUpdaters", &MapBlockUpdaterShapeController::addToDistanceUpdaters);
    type.Field("useCustomBounds", &MapBlockUpdaterShapeController::useCustomBounds);
    type.Field("m_bounds", &MapBlockUpdaterShapeController::m_bounds);
    type.Operation("TryAddUpdaterListener", &MapBlockUpdaterShapeController::TryAddUpdaterListener);
}
ENGINE_REGISTER(MapBlockUpdaterShapeController);

float MapBlockUpdaterShapeController::GetXBlockSize() {
    if (!m_shapeController) m_shapeController = GetComponent<TerrainBlock>();
    const Ref<EdgeCollider> edge = m_shapeController ? GetComponent<EdgeCollider>() : nullptr;
    // The default keeps a block without ground from having zero width, which would put the next
    // block on top of it.
    if (!edge) {
        Log::Error("block with no collider. returning default 50 ({})", Path());
        return kDefaultWidth;
    }
    return edge->WorldBounds().Size().x;
}

void MapBlockUpdaterShapeController::TryAddUpdaterListener() {
    // The flag makes repeated calls harmless, and a block that opted out is not registered at all.
    if (!addToDistanceUpdaters || m_addedUpdListener) return;
    m_addedUpdListener = true;
    UpdaterBounds = m_bounds;
    UpdateOnPlayerDistanceManager::AddListener(this);
}

void MapBlockUpdaterShapeController::OnDestroy() {
    if (m_addedUpdListener) UpdateOnPlayerDistanceManager::RemoveListener(this);
}
