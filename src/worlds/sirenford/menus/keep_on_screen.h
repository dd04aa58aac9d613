#pragma once

#include "engine/scene/behaviour.h"

namespace Sirenford {

/// Keeps a side control, such as an arrow of the carousel, inside a narrow screen: it moves its object in towards the
/// middle while its own place would put it closer than `margin` to the screen's edge, and leaves it alone otherwise.
class KeepOnScreenSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<KeepOnScreenSirenford>& type);

    float margin = 1;  ///< world units between the object's centre and the screen's edge

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Vec3 m_place{0};
};

}  // namespace Sirenford
