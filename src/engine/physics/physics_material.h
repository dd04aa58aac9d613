#pragma once

#include "engine/core/asset.h"
#include "engine/core/type.h"

namespace Engine {

/// How a surface rubs and bounces. A change reaches a collider when it is next enabled or given the material.
class PhysicsMaterial : public DataAsset {
public:
    static constexpr float kDefaultFriction = 0.4f;

    static void Describe(Type<PhysicsMaterial>& type);

    /// Two surfaces rub with the geometric mean of their frictions, so 0 on either side slides freely.
    float friction = kDefaultFriction;
    /// 0..1. The bouncier of two surfaces decides.
    float bounce = 0;
};

}  // namespace Engine
