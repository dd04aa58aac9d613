#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace Engine {

/// A skeleton in the world. It is its own renderer, so the sorting order and the material are set here too.
class SkeletonAnimation : public Renderer, public Skeleton {
public:
    static void Describe(Type<SkeletonAnimation>& type);

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    Color color;
    /// Off, it goes on animating unseen. Disabling the component stops both.
    bool drawn = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 SkeletonToWorld() const override { return GetTransform().LocalToWorld(); }
};

}  // namespace Engine
