#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class CanvasScaler;

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over all cameras. Its world space is screen pixels.
    Camera,   ///< Covers the view of `camera`, sorted among the world's renderers. An overlay while there is no camera.
    World,    ///< Stays where it is put, like any renderer.
};

/// Draws the graphics below it, parents first and siblings in order, and lets them be touched. Canvases are sorted by
/// `sortingLayer` and `order`, then by their order in the hierarchy.
///
/// A canvas that covers the screen sets its own rectangle: 720 units high, unless a `CanvasScaler` says otherwise.
/// One inside another is an ordinary part of the outer one, and takes its mode and camera.
class Canvas : public Renderer, public INaturalSize {
public:
    static void Describe(Type<Canvas>& type);

    RectTransform& GetRectTransform() const { return *RectTransform::Of(*this); }
    /// The outermost canvas: this one, unless it is nested.
    const Canvas& RootCanvas() const;
    /// The camera through which it is seen and touched; none for an overlay.
    Ref<Camera> ViewCamera() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// Whether it is sorted and drawn by itself, and not as part of an outer canvas.
    bool StandsAlone() const { return overrideSorting || &RootCanvas() == this; }

    /// Switches to `CanvasMode::Camera`, at once.
    void SetCamera(Ref<Camera> newCamera);
    /// Covers the screen or the camera's view now. This happens by itself late in every frame.
    void FitToScreen();

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override;
    bool MayBeOverlay() const override { return true; }
    const Camera* OnlyCamera() const override;
    std::optional<Vec2> NaturalSize() const override;

    CanvasMode mode = CanvasMode::Overlay;
    /// None: the main camera.
    Ref<Camera> camera;
    float planeDistance = 10;  ///< world units in front of the camera
    /// Lets a nested canvas be sorted by its own order, free of the masks above it.
    bool overrideSorting = false;
    bool receivesTouches = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
