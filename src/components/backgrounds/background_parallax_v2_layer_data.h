#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/input/update_depends_on_player_distance.h"

struct BackgroundParallaxBlock {
    Engine::Ref<Engine::Transform> transform;
    /// The first on it or below it. Its box is the block's extent; without one a block counts as 30 units wide.
    Engine::Ref<QY::Interfaces::IUpdateDependsOnPlayerDistance> update;
};

/// One layer of a `BackgroundParallaxV2`: its children are a row of blocks, from left to right.
class BackgroundParallaxV2LayerData : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BackgroundParallaxV2LayerData>& type);

    /// Orders the children by x.
    void Sort();
    /// Takes the present children as its blocks, and measures the loop.
    void CollectBlocks();
    bool FollowsCamera() const { return moveY ? yForce != 0 : effectForce != 0; }

    float effectForce = 0;             ///< 0 stays with the world, and 1 with the camera
    bool loop = true;                  ///< off, the layer is moved to the scene's root
    bool addLastSpriteBounds = false;  ///< the loop's width is the last block's width plus its x plus the first's x
    bool moveY = false;
    float yForce = 0;
    bool useCustomStartAndEndPositions = false;  ///< the loop is measured between these two, and not the end blocks
    Engine::Ref<Engine::Transform> startPosTransform;
    Engine::Ref<Engine::Transform> endPosTransform;

    std::vector<BackgroundParallaxBlock> Blocks;
    float xMargin = 0;  ///< how far a block leaps when it loops

private:
    float MeasureLoop(const Engine::Transform& start, const Engine::Transform& end);
};
