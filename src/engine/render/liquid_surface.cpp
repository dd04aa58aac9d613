/*
 * Wake has a camera draw into a render target and a sprite renderer show that picture at the same
 * world size. From then on LateUpdate keeps both centred on the object, and hides the sprite while
 * the camera is off.
 */
#include "engine/render/liquid_surface.h"

#include "engine/render/sprite.h"

namespace Engine {

void LiquidSurface::Describe(Type<LiquidSurface>& type) {
    type.Field("liquidCamera", &LiquidSurface::liquidCamera).Required();
    type.Field("view", &LiquidSurface::view).Required();
    type.Field("halfSize", &LiquidSurface::halfSize);
    type.Field("resolution", &LiquidSurface::resolution);
    type.Check([](const LiquidSurface& self, Checker& checker) {
        if (self.resolution < 8 || !(self.halfSize.x > 0 && self.halfSize.y > 0))
            checker.Fail("a liquid surface has a size and a few pixels");
    });
}
ENGINE_REGISTER(LiquidSurface);

void LiquidSurface::Wake() {
    if (!liquidCamera || !view || resolution <= 0 || !(halfSize.y > 0)) return;
    // The width follows the rectangle's shape, which keeps pixels square: by default 192 * 12 / 8
    // = 288.
    const int width = std::max(1, int(std::lround(float(resolution) * halfSize.x / halfSize.y)));
    m_picture = Texture::CreateRenderTarget(width, resolution);
    liquidCamera->target = m_picture;
    liquidCamera->orthographic = true;
    liquidCamera->orthographicSize = halfSize.y;
    liquidCamera->clear = true;
    liquidCamera->backgroundColor = Color(1, 1, 1, 0);
    // Pixels per world unit: by default 192 / (2 * 8) = 12, so 288 by 192 pixels cover the whole
    // 24 by 16 units.
    view->sprite = Sprite::Create(m_picture, Vec2(0.5f), float(resolution) / (2 * halfSize.y));
    LateUpdate();
}

void LiquidSurface::LateUpdate() {
    if (!liquidCamera || !view) return;
    // What a camera that is off drew last is stale: the liquid shows only while it draws.
    view->SetEnabled(liquidCamera->Owner().ActiveInHierarchy() && liquidCamera->Enabled());
    // Both stay upright over the rectangle, whatever turns or scales the object.
    const Vec3 middle = GetTransform().Position();
    Transform& eye = liquidCamera->GetTransform();
    // Only x and y follow the object; camera and sprite each keep their own z.
    eye.SetPosition({middle.x, middle.y, eye.Position().z});
    eye.SetRotation(Quat(1, 0, 0, 0));
    Transform& shown = view->GetTransform();
    shown.SetPosition({middle.x, middle.y, shown.Position().z});
    shown.SetRotation(Quat(1, 0, 0, 0));
}

}  // namespace Engine
