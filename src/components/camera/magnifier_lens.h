#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

/// A round glass that shows the world beneath it enlarged. A camera of its own looks at the spot under the glass and
/// draws into a picture, which `view` shows; put a round `SpriteMask` on the glass and have `view` be visible inside
/// it. Keep the glass and its rim off the layers that `lensCamera` sees, or it would look at itself.
class MagnifierLens : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MagnifierLens>& type);

    /// How much larger things look under the glass.
    float zoom = 2;
    /// Of the round view, in world units.
    float radius = 1;
    /// Pixels across the picture.
    int resolution = 256;
    Engine::Ref<Engine::Camera> lensCamera;
    Engine::Ref<Engine::SpriteRenderer> view;

private:
    void Wake() override;
    void LateUpdate() override;

    Engine::AssetRef<Engine::Texture> m_picture;
};
