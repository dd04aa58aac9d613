#pragma once

#include <vector>

#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/bounds_area.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_tween_data.h"

/// What the kitchen's steps and objects may promise one another.
namespace SIMMERLY {

/// A step that works on one object, brought to a place of its own.
class ISimmerlySingleInput {
public:
    virtual const QY::Modular::TransformReference& Input() const = 0;
    virtual void SetInput(QY::Modular::TransformReference input) = 0;
    virtual Engine::Vec3 PositionInput() const = 0;

protected:
    ~ISimmerlySingleInput() = default;
};

class ISimmerlyMultipleInputs {
public:
    virtual const std::vector<QY::Modular::TransformReference>& Inputs() const = 0;
    virtual void SetInputs(std::vector<QY::Modular::TransformReference> inputs) = 0;
    virtual void RemoveAllListeners() = 0;

protected:
    ~ISimmerlyMultipleInputs() = default;
};

class ISimmerlyMultipleOutputs {
public:
    virtual const std::vector<QY::Modular::TransformReference>& Outputs() const = 0;
    virtual void SetOutputs(std::vector<QY::Modular::TransformReference> outputs) = 0;

protected:
    ~ISimmerlyMultipleOutputs() = default;
};

/// Something pushed into an oven, which looks smaller the further in it goes.
class ISimmerlyBakeable {
public:
    virtual float MinScaleZEffect() const = 0;
    virtual void SetMinScaleZEffect(float value) = 0;
    virtual float MaxScaleZEffect() const = 0;
    virtual void SetMaxScaleZEffect(float value) = 0;
    virtual float DistanceBetweenTargetAndStartPos() const = 0;
    virtual void SetDistanceBetweenTargetAndStartPos(float value) = 0;
    virtual float MinYToValidateDrag() const = 0;
    virtual void SetMinYToValidateDrag(float value) = 0;
    virtual void SetDragArea(const BoundsArea& area) = 0;
    virtual Engine::Vec3 ClampInsideArea(Engine::Vec3 position) const = 0;

protected:
    ~ISimmerlyBakeable() = default;
};

class ISimmerlyRollable {
public:
    virtual const Engine::AssetRef<SimmerlyRollableData>& RollableData() const = 0;

protected:
    ~ISimmerlyRollable() = default;
};

}  // namespace SIMMERLY
