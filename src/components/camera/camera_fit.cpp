/*
 * Fits a camera's orthographic size to a wanted area, and fits it again when the camera's aspect
 * changes.
 */
#include "components/camera/camera_fit.h"

#include <algorithm>

#include "engine/render/camera.h"

using namespace Engine;

void CameraFit::Describe(Type<CameraFit>& type) { type.Field("size", &CameraFit::size); }
ENGINE_REGISTER(CameraFit);

// With 25.6 by 14.4, an aspect of 4:3 gives max(14.4, 19.2) / 2 = 9.6, and 16:9 gives 7.2.
float CameraFit::SizeFor(Vec2 size, float aspect) { return std::max(size.y, size.x / aspect) / 2; }

void CameraFit::LateUpdate() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (camera && camera->Aspect() != m_fittedAspect) Fit();
}

void CameraFit::Fit() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    m_fittedAspect = camera->Aspect();
    camera->orthographicSize = SizeFor(size, m_fittedAspect);
}
