/*
 * Redraws the links between a tool and its vehicle in LateUpdate, from where their end points then
 * are. The order matters within a frame: jib ends move first, elbows next and struts last, so a
 * strut measures to a joint that has already been placed.
 */
#include "worlds/dunmarrow/driving/vehicle/tool_arm.h"

#include "engine/render/sprite_renderer.h"

using namespace Engine;

namespace DM {

void ToolStrut::Describe(Type<ToolStrut>& type) {
    type.Field("end", &ToolStrut::end).Required();
    type.Shorthand("end");
    type.Order(1);  // after the elbows
}
ENGINE_REGISTER(ToolStrut);

void ToolStrut::Wake() { m_picture = GetComponent<SpriteRenderer>(); }

void ToolStrut::LateUpdate() {
    Transform& own = GetTransform();
    // Both points are in the parent's space, so the angle can be set as a local rotation.
    const Vec2 way = own.Parent()->InverseTransformPoint(end->Position()) - own.LocalPosition();
    own.SetLocalRotation(FromAngle(Heading(way)));
    m_picture->size.x = glm::length(way);
}

void ToolElbow::Describe(Type<ToolElbow>& type) {
    type.Field("shoulder", &ToolElbow::shoulder).Required();
    type.Field("hand", &ToolElbow::hand).Required();
    type.Field("length", &ToolElbow::length);
    type.Field("leastBend", &ToolElbow::leastBend);
}
ENGINE_REGISTER(ToolElbow);

void ToolElbow::LateUpdate() {
    const Vec2 half = (hand->LocalPosition() - shoulder->LocalPosition()) / 2.f;
    // With length 5, a half distance of 3 gives a bend of 4; at 5 the root would be 0, so
    // leastBend keeps it at 2.
    const float bend = std::sqrt(std::max(length * length - glm::dot(half, half), leastBend * leastBend));
    GetTransform().SetLocalPositionXY(Vec2(shoulder->LocalPosition()) + half + Rotated(Normalized(half), 90) * bend);
}

void ToolJibEnd::Describe(Type<ToolJibEnd>& type) {
    type.Field("trolley", &ToolJibEnd::trolley).Required();
    type.Field("hook", &ToolJibEnd::hook).Required();
    type.Field("swing", &ToolJibEnd::swing);
    type.Field("leastRope", &ToolJibEnd::leastRope);
    type.Order(-1);  // before the struts that end here
}
ENGINE_REGISTER(ToolJibEnd);

void ToolJibEnd::LateUpdate() {
    const Vec2 aboveHook = Vec2(hook->LocalPosition()) + Vec2(-swing, leastRope);
    // The larger x and y are taken separately: by default, a trolley at (6, 3) and a hook at (10,
    // -1) give (9, 3).
    GetTransform().SetLocalPositionXY(glm::max(Vec2(trolley->LocalPosition()), aboveHook));
}

}  // namespace DM
