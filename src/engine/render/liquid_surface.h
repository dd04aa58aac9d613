#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

/// Draws the soft blobs of a layer as one liquid, over a rectangle about its object. `liquidCamera` sees only that
/// layer and draws it into a picture, which `view` shows with the material `liquid`: solid where the blobs add up,
/// so that drops that meet flow together. Keep the layer out of the other cameras' masks; tint `view` to colour it.
class LiquidSurface : public Behaviour {
public:
    static void Describe(Type<LiquidSurface>& type);

    Ref<Camera> liquidCamera;
    Ref<SpriteRenderer> view;
    /// Half the rectangle, in world units.
    Vec2 halfSize{12, 8};
    /// Pixels up the picture; the liquid's edge is as fine as this allows.
    int resolution = 192;

private:
    void Wake() override;
    void LateUpdate() override;

    AssetRef<Texture> m_picture;
};

}  // namespace Engine
