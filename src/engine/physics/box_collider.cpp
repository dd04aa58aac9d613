/*
 * Holds an optional size; `SetSize` reshapes only when the value differs, as an unset one does.
 */
#include "engine/physics/box_collider.h"

namespace Engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::m_size);
}
ENGINE_REGISTER(BoxCollider);

void BoxCollider::SetSize(Vec2 size) {
    if (std::exchange(m_size, size) != size) Reshape();
}

}  // namespace Engine
