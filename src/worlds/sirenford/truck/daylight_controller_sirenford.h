#pragma once

#include "engine/render/sprite_renderer.h"

namespace Sirenford {

/// Lets the rays of daylight breathe, each at its own pace, and the back sky come and go.
class DaylightControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DaylightControllerSirenford>& type);

    Engine::Ref<Engine::Transform> daylightParent;
    Engine::Ref<Engine::SpriteRenderer> backSky;
    Engine::Vec2 minMaxDaylightRaysAlpha{0.5f, 0.7f};

private:
    void Start() override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_rays;
};

}  // namespace Sirenford
