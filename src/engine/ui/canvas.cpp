/*
 * Fits root canvases to the screen or to a camera's view, and draws the tree of rectangles below a
 * canvas. FitToScreen sizes the rectangle in canvas units, then places and scales it to cover the
 * view. Draw walks down from the canvas and carries along the groups' alpha and the nearest mask's
 * world rectangle. Mode and camera come from the outermost canvas, which is found through the
 * rectangle parts that OnEnable fills and OnDisable clears.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/detail/canvas_list.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

/// Before the components that read its size when they wake.
constexpr int kWakeOrder = -900;

void DrawGraphic(Graphic& graphic, DrawList& list, Color tint) {
    if (tint.a <= 0) return;
    graphic.Draw(list, graphic.GetTransform().LocalToWorld(), {tint, graphic.material.Get(), &graphic.properties});
}

Rect WorldRect(const RectTransform& rect) {
    return Bounds::FromRect(rect.LocalRect()).Transformed(rect.LocalToWorld()).ToRect();
}

/// `window` is the world rectangle of the nearest mask above. Most of a long list lies outside it.
void DrawRect(RectTransform& rect, DrawList& list, const CanvasGroup::Effect& outer,
              const std::optional<Rect>& window) {
    const RectTransform::Parts& parts = rect.GetParts();
    const CanvasGroup::Effect effect = EffectInside(rect, outer);
    const auto drawChildren = [&] {
        // A mask replaces the window above it and is not intersected with it. What this lets
        // through is still cut by the outer mask, which stays pushed while the children draw.
        const std::optional<Rect> inner = parts.mask ? WorldRect(rect) : window;
        ForEachDrawnChild(rect.Owner(), [&](RectTransform& child) { DrawRect(child, list, effect, inner); });
    };

    // The mask's own graphics are drawn before its clip begins. With showGraphic off they serve
    // only as its shape, further down.
    if (!parts.mask || parts.mask->showGraphic) {
        for (Graphic* graphic : parts.graphics) {
            // Only the graphic is skipped, never the children, since they may reach into the
            // window when their parent does not. Graphics that can leave their rectangle are drawn
            // regardless.
            if (window && graphic->KeepsToRectangle() && !window->Overlaps(WorldRect(rect))) continue;
            DrawGraphic(*graphic, list, graphic->ShownColor() * Color{1, 1, 1, effect.alpha});
        }
    }
    if (!parts.mask) return drawChildren();

    // With no graphics at all this is true as well, so such a mask clips to its rectangle. Other
    // shapes have to be drawn into a mask first. Each push is matched by a pop after the children.
    if (std::ranges::all_of(parts.graphics, &Graphic::IsPlainRectangle)) {
        list.PushClip(rect.LocalRect(), rect.LocalToWorld());
        drawChildren();
        list.PopClip();
    } else {
        list.BeginMask();
        // White, so that neither the graphic's shown colour nor the groups' alpha reaches the
        // mask's shape.
        for (Graphic* graphic : parts.graphics) DrawGraphic(*graphic, list, Colors::kWhite);
        list.EndMask();
        drawChildren();
        list.PopMask();
    }
}

/// Writes only what differs, so that a canvas at rest does not make everything below it work out its place anew.
void PlaceInWorld(Transform& transform, Vec3 position, Quat rotation, float scale) {
    const Ref<Transform> parent = transform.Parent();
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // Divides out the parent's scale: a wanted 2 below a parent of 4 gives 0.5. An axis on which
    // the parent is 0 is divided by 1 instead.
    const Vec3 localScale = scale / glm::mix(outer, Vec3(1), glm::equal(outer, Vec3(0)));
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    if (transform.Position() != position) transform.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>();
    type.NeedsTransform<RectTransform>();
    type.Order(kWakeOrder);
    type.Field("mode", &Canvas::mode);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("receivesTouches", &Canvas::receivesTouches);
}
ENGINE_REGISTER(Canvas);

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Climbs to the very top, so the last canvas found is the outermost. Parts hold a canvas only
    // while it is enabled, so a disabled one above does not count.
    for (const SceneObject* above = Owner().ParentObject(); above; above = above->ParentObject()) {
        const Ref<RectTransform> rect = RectTransform::Of(*above);
        if (rect && rect->GetParts().canvas) root = rect->GetParts().canvas;
    }
    return *root;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = RootCanvas();
    if (root.mode == CanvasMode::Overlay) return {};
    return root.camera ? root.camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas().GetComponent<CanvasScaler>();
    // Without an enabled scaler the height alone decides: a screen 1440 pixels high gives 2 pixels
    // to a unit.
    return scaler && scaler->Enabled() ? scaler->ScaleFor(Screen::Size())
                                       : Screen::Size().y / CanvasScaler::kDefaultReference.y;
}

void Canvas::SetCamera(Ref<Camera> newCamera) {
    mode = CanvasMode::Camera;
    camera = newCamera;
    FitToScreen();
}

void Canvas::FitToScreen() {
    // A nested canvas keeps the rectangle it was given, even when it sorts by itself.
    if (mode == CanvasMode::World || &RootCanvas() != this) return;
    RectTransform& rect = GetRectTransform();
    const float scale = ScaleFactor();
    // The pivot has to be the middle, because the positions set below are the centre of the view
    // or of the screen.
    rect.SetPivot({0.5f, 0.5f});
    // At 1920 x 1080 pixels and a scale of 1.5 the canvas is 1280 x 720 units.
    rect.SetSize(Screen::Size() / scale);

    if (const Ref<Camera> view = ViewCamera()) {
        const Transform& eye = view->GetTransform();
        // The height of the view at that distance over the canvas's height in units: a half height
        // of 5 over 720 units makes each unit 1/72 of a world unit.
        PlaceInWorld(rect, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
                     2 * view->HalfSizeAt(planeDistance).y / rect.Height());
    } else {
        PlaceInWorld(rect, ToVec3(Screen::Size() / 2.0f), FromAngle(0), scale);
    }
}

Bounds Canvas::LocalBounds() const {
    const RectTransform& rect = GetRectTransform();
    if (mode == CanvasMode::Camera && &RootCanvas() == this) return Bounds::FromRect(rect.LocalRect());
    // Children may reach well outside a canvas that does not cover the view, and must not be culled with it.
    return Bounds::FromRect(rect.LocalRect().Expanded(CanvasScaler::kDefaultReference.x));
}

void Canvas::Draw(DrawList& list) {
    // A nested canvas that does not stand alone is drawn by the outer one's walk, and drawing it
    // here too would double it. One that does starts without a mask window, but the groups above
    // it still count.
    if (StandsAlone()) DrawRect(GetRectTransform(), list, EffectAbove(*this), std::nullopt);
}

// A canvas in camera mode counts as an overlay too while no camera is found.
bool Canvas::IsOverlay() const { return RootCanvas().mode != CanvasMode::World && !ViewCamera(); }

const Camera* Canvas::OnlyCamera() const {
    return RootCanvas().mode == CanvasMode::Camera ? ViewCamera().Get() : nullptr;
}

std::optional<Vec2> Canvas::NaturalSize() const {
    const bool nested = GetComponentsInParent<Canvas>(Inactive::Include).size() > 1;
    return nested ? std::nullopt : std::optional(CanvasScaler::kDefaultReference);
}

void Canvas::OnEnable() {
    // Lets canvases below find their root and the drawing walk recognise a nested canvas. Fitting
    // at once, and not at the next layout step, gives components that wake later a size to read.
    GetRectTransform().GetParts().canvas = this;
    Renderer::OnEnable();
    Service::Get<CanvasList>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    GetRectTransform().GetParts().canvas = nullptr;
    Service::Get<CanvasList>().Remove(*this);
    Renderer::OnDisable();
}

}  // namespace Engine
