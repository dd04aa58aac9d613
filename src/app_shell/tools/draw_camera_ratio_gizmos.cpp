/*
 * Draws rectangles around the main camera's middle, one for each of three screen shapes, to show
 * how much of the scene each would see. `Start` creates one line per shape, and `LateUpdate`
 * refits them to the camera in every frame, so they follow its movement and zoom.
 */
#include "app_shell/tools/draw_camera_ratio_gizmos.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"

using namespace Engine;

namespace {

constexpr float kTabletRatio = 1.33333f, kPhoneRatio = 1.777777f, kLongPhoneRatio = 2.1653333f;
constexpr float kLineWidthShare = 0.012f;  ///< of the camera's size

}  // namespace

void DrawCameraRatioGizmos::Describe(Type<DrawCameraRatioGizmos>& type) {
    type.Field("iPadColor", &DrawCameraRatioGizmos::iPadColor);
    type.Field("galaxyColor", &DrawCameraRatioGizmos::galaxyColor);
    type.Field("iphoneXColor", &DrawCameraRatioGizmos::iphoneXColor);
}
ENGINE_REGISTER(DrawCameraRatioGizmos);

void DrawCameraRatioGizmos::Start() {
    // Outside debug builds no lines are created, and disabling the component stops `LateUpdate` as
    // well.
    if (!Device::IsDebugBuild()) return SetEnabled(false);
    // Widest first, so that the narrower frames cover the edges that they share.
    AddFrame(kLongPhoneRatio, iphoneXColor);
    AddFrame(kPhoneRatio, galaxyColor);
    AddFrame(kTabletRatio, iPadColor);
}

void DrawCameraRatioGizmos::AddFrame(float ratio, Color color) {
    const Ref<LineRenderer> line = SceneObject::Create("RatioFrame", &GetTransform())->AddComponent<LineRenderer>();
    line->sortingLayer = SortingLayer::Effects;
    line->color = color;
    line->SetLoop(true);
    m_frames.push_back({line, ratio});
}

void DrawCameraRatioGizmos::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 middle = camera->GetTransform().Position();
    for (const auto& [line, ratio] : m_frames) {
        // The orthographic size is half the visible height. With a size of 5, the 16:9 frame has a
        // half extent of about 8.9 by 5.
        const Vec2 half = Vec2(ratio, 1) * camera->orthographicSize;
        const Vec2 min = middle - half, max = middle + half;
        // Counterclockwise from the lower left; the loop setting of the line draws the fourth
        // side.
        const Vec3 corners[] = {{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}};
        line->SetPositions(corners);
        // Tied to the zoom, so that the lines look equally thick at any size: 0.06 units at a size
        // of 5.
        line->EditStyle().width = kLineWidthShare * camera->orthographicSize;
    }
}
