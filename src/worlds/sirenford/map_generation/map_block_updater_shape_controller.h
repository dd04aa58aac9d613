#pragma once

#include "engine/terrain/terrain_block.h"
#include "framework/input/update_depends_on_player_distance.h"

/// At the root of every block of a road: the block sleeps while it is off screen.
class MapBlockUpdaterShapeController : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static constexpr float kDefaultWidth = 50;  ///< world units, for a block without ground

    static void Describe(Engine::Type<MapBlockUpdaterShapeController>& type);

    bool UseCustomBounds() const override { return useCustomBounds; }
    /// The width of its ground.
    float GetXBlockSize();
    void TryAddUpdaterListener();

    bool addToDistanceUpdaters = true;
    bool useCustomBounds = true;
    Engine::Bounds m_bounds;  ///< relative to the block's origin

private:
    void Wake() override { UpdaterBounds = m_bounds; }
    void OnDestroy() override;

    Engine::Ref<Engine::TerrainBlock> m_shapeController;
    bool m_addedUpdListener = false;
};
