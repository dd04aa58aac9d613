/*
 * Describes and registers the second space's body, box and hinge, and finds its boxes by a disc in
 * the plane.
 */
#include "engine/physics/physics_3d.h"

#include "engine/physics/detail/shape_query.h"

namespace Engine {

void RigidBody3D::Describe(Type<RigidBody3D>& type) {
    type.Base<PhysicsBody>();
    type.Shorthand("type");
}
ENGINE_REGISTER(RigidBody3D);

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.Base<PhysicsShape>();
    type.Field("size", &BoxCollider3D::m_size);
}
ENGINE_REGISTER(BoxCollider3D);

void BoxCollider3D::SetSize(Vec2 size) {
    // With a fixed size the traced art rectangle stays empty, so Retrace cannot notice a new size
    // unless Reshape discards the old trace.
    m_size = size;
    Reshape();
}

void HingeJoint3D::Describe(Type<HingeJoint3D>& type) { type.Base<Hinge>(); }
ENGINE_REGISTER(HingeJoint3D);

std::vector<Ref<BoxCollider3D>> Physics3D::OverlapSphere(Vec2 center, float radius, LayerMask mask) {
    std::vector<Ref<BoxCollider3D>> boxes;
    for (const ShapeQuery::Hit& hit : ShapeQuery{NativePiece::Disc(radius), center}.Run(PhysicsSpace::Second, mask)) {
        boxes.emplace_back(static_cast<BoxCollider3D*>(hit.shape));
    }
    return boxes;
}

}  // namespace Engine
