#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

namespace SIMMERLY {

/// Dough that the child rolls out, stage by stage, and then pushes up into the oven; high enough, it is in.
class SimmerlyDough : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyDough>& type);

    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    Engine::Vec3 ClampInsideArea(Engine::Vec3 position) const;
    /// A little squash; a second one while the first runs is ignored.
    void OnRolling();
    void NextDoughSprite();
    void SetDragArea(const BoundsArea& area) { dragArea = area; }

    const Engine::AssetRef<SimmerlyRollableData>& RollableData() const { return _rollableData; }
    float MinScaleZEffect() const { return _minScaleZEffect; }
    float MaxScaleZEffect() const { return _maxScaleZEffect; }
    float DistanceBetweenTargetAndStartPos() const { return _distanceBetweenTargetAndStartPos; }
    float MinYToValidateDrag() const { return _minYToValidateDrag; }

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    Engine::AssetRef<SimmerlyRollableData> _rollableData;
    float _minScaleZEffect = 0.6f;
    float _maxScaleZEffect = 1;
    float _distanceBetweenTargetAndStartPos = 0;
    float _minYToValidateDrag = 0;
    Engine::SortingLayer layerOnBake = Engine::SortingLayer::Default;
    int zOrderOnBake = 2;
    BoundsArea dragArea;
    Engine::Event<> onDoughFinished;

private:
    bool isOnEffect = false;
    int currentIndexSprite = 0;
    Engine::Tween rollingTween;
};

}  // namespace SIMMERLY
