#pragma once

#include <array>

#include "engine/render/sprite_renderer.h"

namespace Sirenford {

/// Lets the rays of daylight breathe, each at its own pace, and the back sky come and go. The sky draws them itself,
/// with the material `daylight_sky`: their own renderers stay switched off and say only where each lies, in what
/// colour and how faded. Four drawings moving under all the scenery would keep every frame from its still picture and
/// fill the sky four times over; one fills it once.
class DaylightControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DaylightControllerSirenford>& type);

    Engine::Ref<Engine::Transform> daylightParent;
    Engine::Ref<Engine::SpriteRenderer> backSky;
    /// Drawn with `daylight_sky`; without it, the back sky and the rays are drawn by their own renderers.
    Engine::Ref<Engine::SpriteRenderer> sky;
    Engine::Vec2 minMaxDaylightRaysAlpha{0.5f, 0.7f};

    /// The back sky and the rays that the sky's material draws, all pictures of the same plain rectangle; the rays in
    /// the first one's colour. Rays past these are left to draw themselves.
    static constexpr size_t kPanes = 4;

private:
    void Start() override;
    void LateUpdate() override;
    /// Hands the panes' places and fades to the sky.
    void Paint();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_rays;
    /// The back sky, then the rays, as the sky draws them; those that are missing stay empty.
    std::array<Engine::Ref<Engine::SpriteRenderer>, kPanes> m_panes;
};

}  // namespace Sirenford
