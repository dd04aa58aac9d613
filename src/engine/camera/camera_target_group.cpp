/*
 * Computes the weighted middle of the members that count, then a rectangle round them, drawn in
 * towards that middle by weight. The late update puts the object at the centre of that rectangle,
 * not at the weighted middle itself.
 */
#include "engine/camera/camera_target_group.h"

namespace Engine {

void CameraTargetGroup::Member::Describe(Type<Member>& type) {
    type.Field("target", &Member::target);
    type.Field("weight", &Member::weight);
    type.Field("radius", &Member::radius);
    type.Shorthand("target");
}

void CameraTargetGroup::Describe(Type<CameraTargetGroup>& type) {
    type.Base<Behaviour>();
    type.Field("members", &CameraTargetGroup::members);
}
ENGINE_REGISTER(CameraTargetGroup);

Rect CameraTargetGroup::Extent() const {
    auto present =
        members | std::views::filter([](const Member& member) { return member.target && member.weight > 0; });
    Vec2 weightedSum{0};
    float totalWeight = 0, maxWeight = 0;
    for (const Member& member : present) {
        weightedSum += member.weight * Vec2(member.target->Position());
        totalWeight += member.weight;
        maxWeight = std::max(maxWeight, member.weight);
    }
    // Also keeps the divisions below from dividing by zero.
    if (totalWeight == 0) return Rect::FromCenter(GetTransform().Position(), {0, 0});

    const Vec2 middle = weightedSum / totalWeight;
    Rect extent = Rect::FromCenter(middle, {0, 0});
    for (const Member& member : present) {
        // Weights 3 and 1 at x = 0 and 8 give a middle of 2 and shares of 1 and 1/3, so the second
        // counts at x = 4, with a third of its radius.
        const float share = member.weight / maxWeight;
        const Vec2 place = Lerp(middle, Vec2(member.target->Position()), share);
        extent = extent.Union(Rect::FromCenter(place, Vec2(2 * share * member.radius)));
    }
    return extent;
}

}  // namespace Engine
