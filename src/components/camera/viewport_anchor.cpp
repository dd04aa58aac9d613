/*
 * Moves its object each frame to a fraction of the main camera's visible rectangle, plus an
 * offset.
 */
#include "components/camera/viewport_anchor.h"

#include "engine/render/camera.h"

using namespace Engine;

void ViewportAnchor::Describe(Type<ViewportAnchor>& type) {
    type.Field("viewport", &ViewportAnchor::viewport);
    type.Field("offset", &ViewportAnchor::offset);
}
ENGINE_REGISTER(ViewportAnchor);

void ViewportAnchor::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Measured at the object's own depth, since a perspective camera sees a larger area further
    // away.
    const Rect view = camera->VisibleRect(GetTransform().Position().z);
    GetTransform().SetPositionXY(view.PointAt(viewport) + offset);
}
