/*
 * Wake makes one square picture that the lens camera draws into and the view shows; LateUpdate
 * then keeps that camera over the glass, at the size that the zoom asks for.
 */
#include "components/camera/magnifier_lens.h"

#include "engine/render/sprite.h"

using namespace Engine;

void MagnifierLens::Describe(Type<MagnifierLens>& type) {
    type.Field("zoom", &MagnifierLens::zoom);
    type.Field("radius", &MagnifierLens::radius);
    type.Field("resolution", &MagnifierLens::resolution);
    type.Field("lensCamera", &MagnifierLens::lensCamera).Required();
    type.Field("view", &MagnifierLens::view).Required();
}
ENGINE_REGISTER(MagnifierLens);

void MagnifierLens::Wake() {
    if (!lensCamera || !view || resolution <= 0 || radius <= 0) return;
    m_picture = Texture::CreateRenderTarget(resolution, resolution);
    lensCamera->target = m_picture;
    lensCamera->orthographic = true;
    // Pixels per unit that make the picture as wide as the glass: 256 / (2 * 1) = 128, so 256
    // pixels span 2 units.
    view->sprite = Sprite::Create(m_picture, Vec2(0.5f), static_cast<float>(resolution) / (2 * radius));
    LateUpdate();
}

void MagnifierLens::LateUpdate() {
    if (!lensCamera || zoom <= 0) return;
    // With radius 1 and zoom 2 the camera sees 0.5 units each way, which the view spreads over 1.
    lensCamera->orthographicSize = radius / zoom;
    // The camera looks straight at the middle of the glass from its own depth, whatever the glass's turn or scale.
    Transform& eye = lensCamera->GetTransform();
    const Vec3 middle = GetTransform().Position();
    eye.SetPosition({middle.x, middle.y, eye.Position().z});
    eye.SetRotation(Quat(1, 0, 0, 0));
}
