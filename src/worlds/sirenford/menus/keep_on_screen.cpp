/*
 * Holds an object's x within the camera's visible width, less a margin, by clamping the position
 * it had at the start.
 */
#include "worlds/sirenford/menus/keep_on_screen.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace Sirenford {

void KeepOnScreenSirenford::Describe(Type<KeepOnScreenSirenford>& type) {
    type.Field("margin", &KeepOnScreenSirenford::margin);
}
ENGINE_REGISTER(KeepOnScreenSirenford);

void KeepOnScreenSirenford::Start() { m_place = GetTransform().Position(); }

// Clamps m_place, not the current position, so the object returns when the view widens. With a
// view from -4 to 4 and a margin of 1, a place at 5 shows at 3.
void KeepOnScreenSirenford::LateUpdate() {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    if (!camera) return;
    const Rect seen = camera->VisibleRect(m_place.z);
    const float left = seen.Min().x + margin, right = seen.Max().x - margin;
    Vec3 place = m_place;
    // A screen too narrow for both margins keeps the object in the middle.
    place.x = left > right ? seen.Center().x : std::clamp(m_place.x, left, right);
    if (place != GetTransform().Position()) GetTransform().SetPosition(place);
}

}  // namespace Sirenford
