/*
 * Puts a skeleton into the world as a renderer: enabling readies the renderer before the animation
 * starts, disabling undoes the two in reverse, and drawing hands the posed parts over in world
 * space, tinted by `color`.
 */
#include "engine/skeleton/skeleton_animation.h"

namespace Engine {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<Renderer>();
    DescribeSkeleton(type);
    type.Field("color", &SkeletonAnimation::color);
    type.Field("drawn", &SkeletonAnimation::drawn);
}
ENGINE_REGISTER(SkeletonAnimation);

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    StartAnimating();
}

void SkeletonAnimation::OnDisable() {
    StopAnimating();
    Renderer::OnDisable();
}

Bounds SkeletonAnimation::LocalBounds() const { return Bounds::FromRect(PosedBounds()); }

void SkeletonAnimation::Draw(DrawList& list) {
    if (drawn) DrawParts(list, SkeletonToWorld(), MakePaint(color));
}

}  // namespace Engine
