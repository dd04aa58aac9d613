#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A skeleton on a canvas. It stands on its rectangle's pivot, one canvas unit to a pixel of its drawing.
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    static void Describe(Type<SkeletonGraphic>& type);

    SkeletonGraphic() { raycastTarget = false; }

    bool KeepsToRectangle() const override { return false; }
    void Draw(DrawList& list, const Mat4& matrix, const Paint& paint) override;

    /// Scales and centres the set-up pose to fit the rectangle instead.
    bool fit = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 SkeletonToLocal() const;
    Mat4 SkeletonToWorld() const override { return GetTransform().LocalToWorld() * SkeletonToLocal(); }
};

}  // namespace Engine
