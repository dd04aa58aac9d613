#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// Below this a rectangle's plane is seen edge on, or has no area.
constexpr float kFlatness = 1e-12f;

Ref<Camera> CameraOf(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.GetCanvas();
    return canvas ? canvas->ViewCamera() : Camera::Main();
}

Vec3 PlaneNormal(const Transform& transform) {
    return Cross(transform.TransformVector(kRight), transform.TransformVector(kUp));
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("anchor", &RectTransform::m_anchors);
    type.Field("pivot", &RectTransform::m_pivot);
    type.Field("at", &RectTransform::m_anchoredPosition);
    type.Field("size", &RectTransform::m_sizeDelta);
    type.Field("margin", &RectTransform::m_authoredMargin);
    type.Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    type.Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}
ENGINE_REGISTER(RectTransform);

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    const Ref<RectTransform> rect = Of(*SceneObject::Create(std::move(name), parent, TypeOf<RectTransform>()));
    rect->m_anchors = {};
    rect->SetSizeDelta(kDefaultSize);
    return rect;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    UpdatePosition();
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    m_anchoredPosition = position;
    DrivePosition({AnchorPoint() + m_anchoredPosition, position.z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchors = {min, max};
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot.fraction = pivot;
    Place();
}

Insets RectTransform::Margins() const {
    const Vec2 low = m_anchoredPosition - SizeDelta() * Pivot();
    const Vec2 high = -(low + SizeDelta());
    return {low.x, low.y, high.x, high.y};
}

void RectTransform::SetMargins(const Insets& margins) {
    m_anchoredPosition = Vec2(margins.left, margins.bottom) - margins.Total() * Pivot();
    SetSizeDelta(-margins.Total());
}

void RectTransform::Stretch() {
    m_anchors = {{0, 0}, {1, 1}};
    SetMargins({});
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetLength(Axis axis, float length) {
    Vec2 sizeDelta = SizeDelta();
    sizeDelta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(sizeDelta);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().ParentObject();
    const Ref<RectTransform> rect = parent ? Of(*parent) : nullptr;
    return rect ? rect->m_rect : Rect{};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return TransformPoint(ToVec3(m_rect.PointAt({x, y}))); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = CameraOf(*this);
    const CameraRay ray = camera ? camera->ScreenToRay(screenPoint) : CameraRay{ToVec3(screenPoint)};
    const Vec3 normal = PlaneNormal(*this);
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < kFlatness) return WithZ(ray.origin, Position().z);
    return ray.origin + ray.direction * (Dot(Position() - ray.origin, normal) / approach);
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    const Vec3 world = TransformPoint(ToVec3(localPoint));
    const Ref<Camera> camera = CameraOf(*this);
    return camera ? camera->WorldToScreen(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, float padding) const {
    return Length(PlaneNormal(*this)) > kFlatness && m_rect.Expanded(padding).Contains(ScreenToLocal(screenPoint));
}

Rect RectTransform::ScreenRect() const {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = LocalToScreen(m_rect.PointAt(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

Ref<Canvas> RectTransform::GetCanvas() const {
    for (const SceneObject* object = &Owner(); object; object = object->ParentObject()) {
        const Ref<RectTransform> rect = Of(*object);
        if (rect && rect->m_parts.canvas) return rect->m_parts.canvas;
    }
    return GetComponentInParent<Canvas>(Inactive::Include);
}

void RectTransform::OnPositionSet() { m_anchoredPosition = Vec2(LocalPosition()) - AnchorPoint(); }

void RectTransform::OnAttached(Keep keep) {
    if (keep == Keep::Local) UpdatePosition();
    UpdateRect();
    Layout::MarkDirty(*this);
}

void RectTransform::OnBuilt() {
    if (!m_sizeDelta) {
        m_anchoredPosition += Vec2(LocalPosition());  // an object's `position` serves as `at`
        ChooseMissingSize();
    }
    if (const std::optional<Insets> margin = std::exchange(m_authoredMargin, std::nullopt)) {
        // Only a stretched axis has margins; the other keeps its place and size.
        const glm::bvec2 stretched = glm::notEqual(m_anchors.min, m_anchors.max);
        const Vec2 shift = Vec2(margin->left, margin->bottom) - margin->Total() * Pivot();
        m_anchoredPosition += glm::mix(Vec2(0), shift, stretched);
        m_sizeDelta = glm::mix(SizeDelta(), -margin->Total(), stretched);
    }
    UpdatePosition();
    m_rect = MeasureRect();
}

void RectTransform::OnEnable() { Layout::MarkDirty(*this); }

void RectTransform::OnDisable() { Layout::MarkDirty(*this); }

void RectTransform::ChooseMissingSize() {
    std::optional<Vec2> natural;
    ForEachComponent<INaturalSize>([&](const INaturalSize& part) {
        if (!natural) natural = part.NaturalSize();
    });
    const bool unplaced = m_anchors == Anchors{} && m_anchoredPosition == Vec2(0);
    if (unplaced && (!natural || m_authoredMargin)) m_anchors = {{0, 0}, {1, 1}};
    m_sizeDelta = glm::mix(natural.value_or(kDefaultSize), Vec2(0), glm::notEqual(m_anchors.min, m_anchors.max));
}

Vec2 RectTransform::AnchorPoint() const {
    return ParentRect().PointAt(glm::mix(m_anchors.min, m_anchors.max, Pivot()));
}

Vec2 RectTransform::AnchorSpan() const { return ParentRect().Size() * (m_anchors.max - m_anchors.min); }

Rect RectTransform::MeasureRect() const {
    const Vec2 size = AnchorSpan() + SizeDelta();
    return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
}

void RectTransform::UpdatePosition() {
    const Vec3 position(AnchorPoint() + m_anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) DrivePosition(position);
}

void RectTransform::UpdateRect() {
    const Rect rect = MeasureRect();
    if (rect == m_rect) return;
    m_rect = rect;
    for (const auto& child : Owner().ChildObjects()) {
        if (const Ref<RectTransform> childRect = Of(*child)) childRect->Place();
    }
    Layout::MarkDirty(*this);
}

void RectTransform::Place() {
    UpdatePosition();
    UpdateRect();
}

}  // namespace Engine
