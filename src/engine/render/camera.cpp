/*
 * Converts points between the world, the viewport, where the view spans 0 to 1, and the screen,
 * and builds the matrix for drawing. Conversions pass through the viewport and rest on
 * `HalfSizeAt`, half the visible extent at a distance. The z of a viewport or screen point is its
 * distance along the camera's view, not a world z. Enabling and disabling a camera adds it to and
 * removes it from the `RenderWorld`.
 */
#include "engine/render/camera.h"

#include "engine/render/detail/render_world.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

/// Keeps a camera of size zero, and a point in a perspective camera's own plane, from dividing by zero.
constexpr float kMinHalfSize = 1e-6f;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>();
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("depth", &Camera::depth);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("cullingMask", &Camera::cullingMask);
    // Other components ask for the main camera as they wake.
    type.Order(-1000);
}
ENGINE_REGISTER(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : Service::Get<RenderWorld>().Cameras()) {
        if (camera->Tag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> sorted;
    for (Camera* camera : Service::Get<RenderWorld>().Cameras()) {
        // Inserting after equal depths keeps such cameras in the order `RenderWorld` lists them.
        sorted.insert(std::ranges::upper_bound(sorted, camera->depth, {}, &Camera::depth), camera);
    }
    return sorted;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfSizeAt(float distance) const {
    // `orthographicSize` is already half the height. In perspective it grows with distance: 60
    // degrees at distance 10 gives about 5.77. Behind the camera it is negative, and keeping that
    // sign lets the two viewport conversions undo each other.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return Vec2(Aspect(), 1) * (std::abs(height) < kMinHalfSize ? kMinHalfSize : height);
}

ViewRest Camera::RestWithin(Vec2 halfSize, Vec2 pixels) {
    // Twice the half height over the pixel height is the size of one pixel: 5 over 1000 pixels
    // gives 0.01, which `kRestPixels` then multiplies.
    const float position = kRestPixels * 2 * halfSize.y / std::max(pixels.y, 1.f);
    // A change of size moves the corners most: by the whole change along the half diagonal, in units of half height.
    return {.position = position, .size = position / Length(Vec2(halfSize.x / halfSize.y, 1))};
}

ViewRest Camera::RestWithin() const {
    return RestWithin(HalfSizeAt(std::abs(GetTransform().Position().z)), PixelSize());
}

Rect Camera::VisibleRect(float z) const {
    // All four corners are needed because a turned camera sees a slanted patch of the plane; the
    // result is the upright box round it.
    Bounds seen{ScreenToPlane({0, 0}, z)};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        seen.Encapsulate(ScreenToPlane(corner * PixelSize(), z));
    }
    return seen.ToRect();
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    return {Vec2(local) / (2.f * HalfSizeAt(local.z)) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 local((Vec2(point) - 0.5f) * 2.f * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }

Vec3 Camera::ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }

CameraRay Camera::ScreenToRay(Vec2 point) const {
    if (orthographic) return {ScreenToWorld({point, 0}), GetTransform().Forward()};
    const Vec3 local((point / PixelSize() - 0.5f) * 2.f * HalfSizeAt(1), 1);
    return {GetTransform().Position(), Normalized(GetTransform().TransformDirection(local))};
}

Vec3 Camera::ScreenToPlane(Vec2 point, float z) const {
    const CameraRay ray = ScreenToRay(point);
    // A ray almost parallel to the plane has no usable crossing, so its origin is taken, moved to
    // `z`. Otherwise an origin at z -10 and a direction z of 0.5 reach plane 0 after 20.
    const float distance = std::abs(ray.direction.z) < kVectorTolerance ? 0 : (z - ray.origin.z) / ray.direction.z;
    return WithZ(ray.origin + ray.direction * distance, z);
}

Mat4 Camera::ViewProjection() const {
    Mat4 view = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // The move comes before the turn, so the offset is itself rotated, while `view` still holds
    // nothing but the rotation.
    view[3] = view * Vec4(-GetTransform().Position(), 1);

    // There is no depth buffer, so z is dropped; w is the distance where there is perspective.
    const Vec2 halfSize = HalfSizeAt(1);
    Mat4 projection(0);
    projection[0].x = 1 / halfSize.x;
    projection[1].y = 1 / halfSize.y;
    // Column 3 makes w a constant 1, and column 2 makes it the distance, by which x and y are
    // later divided. That is why the half size at distance 1 serves both cases.
    projection[orthographic ? 3 : 2].w = 1;
    return projection * view;
}

void Camera::OnEnable() { Service::Get<RenderWorld>().Add(*this); }

void Camera::OnDisable() { Service::Get<RenderWorld>().Remove(*this); }

}  // namespace Engine
