/*
 * Works out where on the screen an object can be touched and whether it shows there.
 * `ScreenPlace::Of` takes a UI object's own rectangle, or projects a world box through a camera,
 * then clips the result to the screen.
 */
#include "play/screen_place.h"

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Play {
namespace {

using namespace Engine;

constexpr float kFaintestAlpha = 0.05f;

/// The main camera if it shows the object's layer, else the last drawn that does.
Ref<Camera> CameraShowing(const SceneObject& object) {
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with a `target` of their own are passed over.
        if (camera->target || !LayerMask{camera->cullingMask}.Contains(object.Layer())) continue;
        if (camera == Camera::Main()) return camera;
        found = camera;
    }
    return found;
}

template <class Part>
std::optional<Bounds> EncloseEnabled(const std::vector<Ref<Part>>& parts) {
    std::optional<Bounds> box;
    for (const Ref<Part>& part : parts) {
        if (!part->Enabled()) continue;
        // Starts from the first enabled part, as an empty box would draw the origin in.
        if (!box) box = part->WorldBounds();
        box->Encapsulate(part->WorldBounds());
    }
    return box;
}

// The object's own parts go before its children's, and colliders before renderers; with none
// enabled, the box is a point at its position.
Bounds WorldBoxOf(const SceneObject& object) {
    if (const auto box = EncloseEnabled(object.GetComponents<Collider>())) return *box;
    if (const auto box = EncloseEnabled(object.GetComponents<Renderer>())) return *box;
    if (const auto box = EncloseEnabled(object.GetComponentsInChildren<Collider>())) return *box;
    if (const auto box = EncloseEnabled(object.GetComponentsInChildren<Renderer>())) return *box;
    return {object.GetTransform().Position(), Vec3(0)};
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    if (const Ref<RectTransform> rect = RectTransform::Of(object)) return rect->ScreenRect();
    const Ref<Camera> camera = CameraShowing(object);
    if (!camera) return std::nullopt;
    const Bounds box = WorldBoxOf(object);
    // Without depth, both corners are projected from the centre's plane; `min` and `max` then put
    // them in order.
    const Vec3 reach(Vec2(box.extents), 0);
    const Vec2 a(camera->WorldToScreen(box.center - reach)), b(camera->WorldToScreen(box.center + reach));
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

ScreenPlace ScreenPlace::Of(const SceneObject& object) {
    const std::optional<Rect> rect = ScreenRectOf(object);
    if (!rect) return {};
    if (!rect->Overlaps(Rect::FromMinMax(Vec2(0), Screen::Size()))) return {rect->Center()};
    // The middle of the part on screen: a span from -300 to 100 gives 50, where its own centre,
    // -100, would be off screen.
    const Vec2 center = (glm::max(rect->Min(), Vec2(0)) + glm::min(rect->Max(), Screen::Size())) / 2.0f;
    return {center, object.ActiveInHierarchy() && CanvasGroup::EffectOn(object).alpha >= kFaintestAlpha};
}

}  // namespace Play
