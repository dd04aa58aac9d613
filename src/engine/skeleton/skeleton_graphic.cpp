/*
 * Draws a skeleton on a canvas, taking its parts from skeleton space into the rectangle's space
 * and from there through the matrix passed to `Draw`.
 */
#include "engine/skeleton/skeleton_graphic.h"

namespace Engine {

void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) {
    type.Base<Graphic>();
    DescribeSkeleton(type);
    type.Field("fit", &SkeletonGraphic::fit);
}
ENGINE_REGISTER(SkeletonGraphic);

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    StartAnimating();
}

void SkeletonGraphic::OnDisable() {
    StopAnimating();
    Graphic::OnDisable();
}

Mat4 SkeletonGraphic::SkeletonToLocal() const {
    float scale = data ? data->rig.pixelsPerUnit : 1;
    Vec2 offset(0);
    if (const Rect bounds = fit ? SetupBounds() : Rect(); !bounds.IsEmpty()) {
        // The smaller ratio keeps the whole set-up pose inside: bounds of 50 by 50 in a rectangle
        // of 200 by 100 give min(4, 2) = 2.
        scale = std::min(LocalRect().width / bounds.width, LocalRect().height / bounds.height);
        offset = LocalRect().Center() - bounds.Center() * scale;
    }
    return {Vec4(scale, 0, 0, 0), Vec4(0, scale, 0, 0), Vec4(0, 0, 1, 0), Vec4(offset, 0, 1)};
}

void SkeletonGraphic::Draw(DrawList& list, const Mat4& matrix, const Paint& paint) {
    DrawParts(list, matrix * SkeletonToLocal(), paint);
}

}  // namespace Engine
