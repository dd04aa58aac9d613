#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/behaviour.h"

/// Walls the main camera's view in with four box colliders, once each time that it is enabled.
/// How long the walls are is up to the data: that of `right` and of `top` holds for the one opposite.
class PlaceCollidersOnScreenLimit : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlaceCollidersOnScreenLimit>& type);

    /// False without a main camera.
    bool PlaceColliders();

    bool useCollider2D = false;
    Engine::Ref<Engine::BoxCollider3D> top, bottom, right, left;
    Engine::Ref<Engine::BoxCollider> twoDtop, twoDbottom, twoDright, twoDleft;
    float thickness = 3;  ///< world units, outwards from the edge

private:
    void Update() override;
};
