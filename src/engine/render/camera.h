#pragma once

#include "engine/math/bounds.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

struct CameraRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// How near a view that follows something must come to where it is going to rest there, in world units.
struct ViewRest {
    float position = 0;
    float size = 0;  ///< of half the height seen: the orthographic size
};

/// Shows the world, looking along its object's +z; its object's scale is ignored. An orthographic camera sees
/// everything in its rectangle, whatever its z.
///
/// Screen points are pixels and viewport points 0..1, both from the bottom left; their z is the distance in front of
/// the camera.
class Camera : public Behaviour {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, by ascending depth.
    static std::vector<Ref<Camera>> All();

    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// Half of what is seen, in world units, at a distance in front of the camera.
    Vec2 HalfSizeAt(float distance) const;
    /// The upright rectangle round what is seen of the plane at world `z`.
    Rect VisibleRect(float z = 0) const;

    /// A view that follows something comes to rest once its next step would move no point of the screen by more
    /// than this many pixels: a glide that no one sees would keep all on the screen from ever staying the same.
    static constexpr float kRestPixels = 1 / 20.f;
    /// For a view that shows `halfSize` of the world on `pixels`: the change in its position and in its size that
    /// moves no point of the screen by more than `kRestPixels`.
    static ViewRest RestWithin(Vec2 halfSize, Vec2 pixels);
    /// The same for this camera, of the plane z = 0.
    ViewRest RestWithin() const;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Vec3 ScreenToViewport(const Vec3& point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreen(const Vec3& point) const { return point * Vec3(PixelSize(), 1); }
    CameraRay ScreenToRay(Vec2 point) const;
    /// The point of the plane at world `z` that lies under a screen point: where a finger is in the world.
    Vec3 ScreenToPlane(Vec2 point, float z = 0) const;

    /// From the world into OpenGL's clip space.
    Mat4 ViewProjection() const;

    bool orthographic = true;
    float orthographicSize = 5;  ///< half the height, in world units
    float fieldOfView = 60;      ///< degrees from bottom to top, when not orthographic
    float nearClip = 0.3f;       ///< when not orthographic
    /// A camera of greater depth is drawn later.
    float depth = 0;
    /// Whether it starts from `backgroundColor`; if not, it draws over the cameras before it.
    bool clear = true;
    Color backgroundColor{0.208f, 0.188f, 0.290f, 1};
    /// The layers of objects that it shows.
    LayerMask cullingMask = LayerMask::All();
    /// A render target to draw into, in place of the screen.
    AssetRef<Texture> target;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
