#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/anchors.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// Tells a rectangle that data gave no size how large to be.
class INaturalSize {
public:
    virtual std::optional<Vec2> NaturalSize() const = 0;

protected:
    ~INaturalSize() = default;
};

/// A transform with a rectangle, fastened to its parent's. Its position is that of its pivot, and always agrees with
/// its anchored position, whichever of the two is set. Every change takes effect at once, also while inactive.
///
///     RectTransform: {anchor: top-left, at: [72, -72], size: [96, 96]}
///     RectTransform: {anchor: stretch, margin: 24}
///
/// Without a `size` it takes that of its picture. With no picture either, and neither `anchor` nor `at`, it fills its
/// parent. In data, UI components and their children get one without naming it.
class RectTransform final : public Transform {
public:
    /// The enabled UI components of the object. They enter and remove themselves, so that drawing and ray casts search
    /// for nothing.
    struct Parts {
        std::vector<Graphic*> graphics;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        int touchAreas = 0;  ///< components that want touches in the whole rectangle, with or without a graphic
    };

    static void Describe(Type<RectTransform>& type);

    /// Empty when the object has a plain transform.
    static Ref<RectTransform> Of(const Node& node) { return dynamic_cast<RectTransform*>(&node.GetTransform()); }
    /// A new object with a rectangle, 100 by 100 in its parent's middle.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, m_anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({m_anchoredPosition.x, y}); }
    /// With the local z.
    Vec3 AnchoredPosition3D() const { return {m_anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 position);

    /// How much larger it is than the span of its anchors: simply its size, when they are one point.
    Vec2 SizeDelta() const { return m_sizeDelta.value_or(kDefaultSize); }
    void SetSizeDelta(Vec2 sizeDelta);

    // Setting anchors or pivot keeps the anchored position and the size delta, so the rectangle moves.
    Vec2 AnchorMin() const { return m_anchors.min; }
    Vec2 AnchorMax() const { return m_anchors.max; }
    void SetAnchorMin(Vec2 min) { SetAnchors(min, m_anchors.max); }
    void SetAnchorMax(Vec2 max) { SetAnchors(m_anchors.min, max); }
    void SetAnchors(Vec2 point) { SetAnchors(point, point); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot.fraction; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to its edges.
    Insets Margins() const;
    void SetMargins(const Insets& margins);
    /// Fills the parent.
    void Stretch();

    /// Round the pivot, unscaled.
    const Rect& LocalRect() const { return m_rect; }
    Vec2 Size() const { return m_rect.Size(); }
    float Width() const { return m_rect.width; }
    float Height() const { return m_rect.height; }
    /// The real size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);
    /// Empty at the origin when the parent has none.
    Rect ParentRect() const;

    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is the screen, in pixels.
    std::array<Vec3, 4> WorldCorners() const;

    // Screen pixels, through the camera of the canvas that it is on, if that has one.
    /// The point of its plane that lies under a screen point.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return InverseTransformPoint(ScreenToWorld(screenPoint)); }
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// Never true while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 screenPoint, float padding = 0) const;
    /// The upright rectangle round it.
    Rect ScreenRect() const;

    /// The nearest canvas on this object or above it, active or not.
    Ref<Canvas> GetCanvas() const;

    Parts& GetParts() { return m_parts; }
    const Parts& GetParts() const { return m_parts; }

private:
    static constexpr Vec2 kDefaultSize{100};

    void OnPositionSet() override;
    void OnAttached(Keep keep) override;
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChooseMissingSize();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    Rect MeasureRect() const;
    void UpdatePosition();
    void UpdateRect();
    void Place();

    Anchors m_anchors;
    RectPoint m_pivot;
    Vec2 m_anchoredPosition{0};
    std::optional<Vec2> m_sizeDelta;         ///< empty only until it is built
    std::optional<Insets> m_authoredMargin;  ///< turned into position and size when it is built
    Rect m_rect = Rect::FromCenter({0, 0}, kDefaultSize);
    Parts m_parts;
};

}  // namespace Engine
