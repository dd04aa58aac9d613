/*
 * Stores placement relative to the parent and works out the world placement only when it is read.
 * A setter that changes something marks the transform and all below it dirty and tells the
 * watchers; a later read refreshes it, parents first. World setters convert their value into the
 * parent's space and end in the local setters, so the checks there cover both. Changes of parent
 * and sibling order go through Hierarchy.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/hierarchy.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// The sum is infinite or NaN if any part is, so one test covers all three. Finite parts whose sum
// overflows are turned down too.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    // An axis scaled to zero has no inverse and gives 0 instead of infinity: (4, 6, 1) by (2, 0,
    // 1) is (2, 0, 1).
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

/// A turn as it looks in a mirror: under a parent flipped in x, a turn to the left goes to the right.
Quat Mirrored(Quat turn, glm::bvec3 flipped) {
    // A part changes sign when exactly one of the other two axes is flipped. With x alone flipped,
    // y and z are negated and x stays; with x and y flipped, only z stays.
    const auto sign = [](bool a, bool b) { return a != b ? -1.0f : 1.0f; };
    return {turn.w, turn.x * sign(flipped.y, flipped.z), turn.y * sign(flipped.x, flipped.z),
            turn.z * sign(flipped.x, flipped.y)};
}

}  // namespace

static_assert(sizeof(void*) != 8 || sizeof(Transform) == 3 * kCacheLineBytes,
              "a move and the reading of the world placement touch one line each");

void Transform::Describe(Type<Transform>& type) {
    type.Operation("SetPosition", &Transform::SetPosition);
    type.Operation("SetLocalPosition", &Transform::SetLocalPosition);
    type.Operation("SetLocalRotation", &Transform::SetLocalRotation);
    type.Operation("SetLocalScale", [](Transform& self, Vec3 scale) { self.SetLocalScale(scale); });
    type.Operation("SetParent", [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); });
    type.Operation("SetAsFirstSibling", &Transform::SetAsFirstSibling);
    type.Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}
ENGINE_REGISTER(Transform);

void Transform::DrivePosition(Vec3 position) {
    if (position == m_position || !IsFinite(position)) return;
    m_position = position;
    MarkDirty();
}

void Transform::SetLocalPosition(Vec3 position) {
    DrivePosition(position);
    // `DrivePosition` leaves this hook out, so a class that derives the position can write it
    // without being called back.
    if (m_derivesPosition) OnPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    // A zero, infinite or NaN length fails this test and the old rotation stays. Other lengths are
    // scaled to 1, as `Mirrored` and the conjugates used as inverses expect a unit quaternion.
    const float squaredLength = glm::dot(rotation, rotation);
    if (rotation == m_rotation || !std::isnormal(squaredLength)) return;
    m_rotation = rotation / std::sqrt(squaredLength);
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_scale || !IsFinite(scale)) return;
    m_scale = scale;
    MarkDirty();
}

void Transform::SetPosition(Vec3 position) {
    const SceneObject* parent = Owner().ParentObject();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    if (m_dirty) Refresh();
    return m_worldRotation;
}

void Transform::SetRotation(Quat rotation) {
    const SceneObject* parent = Owner().ParentObject();
    if (!parent) return SetLocalRotation(rotation);
    const Transform& above = parent->GetTransform();
    // Solves the product in `Refresh` for the local turn. Mirroring twice gives the turn back, so
    // `Mirrored` serves both ways. `Rotation` must run before `m_worldMirror` is read, since it
    // brings that up to date.
    const Quat relative = glm::conjugate(above.Rotation()) * rotation;
    SetLocalRotation(Mirrored(relative, above.m_worldMirror));
}

Vec3 Transform::WorldScale() const {
    const Mat4 world = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(m_worldRotation);
    // Measures each column along its rotated axis, which keeps the sign that a length would lose:
    // an unrotated root scaled by -2 in x has the column (-2, 0, 0) and gives -2.
    return {Dot(Vec3(world[0]), axes[0]), Dot(Vec3(world[1]), axes[1]), Dot(Vec3(world[2]), axes[2])};
}

void Transform::SetRight(Vec3 direction) {
    // In the plane it is a turn about z, also for a direction straight to the left.
    SetRotation(direction.z == 0 ? FromAngle(Heading(Vec2(direction))) : FromToRotation(kRight, direction));
}

void Transform::SetUp(Vec3 direction) {
    // The right that belongs to this up, a quarter turn clockwise from it: up (0, 1) gives right
    // (1, 0), which is heading 0.
    const Vec2 right(direction.y, -direction.x);
    SetRotation(direction.z == 0 ? FromAngle(Heading(right)) : FromToRotation(kUp, direction));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // Turns the offset from the point: about (1, 0), a quarter turn from x towards y takes (3, 0)
    // to (1, 2).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const SceneObject* parent = Owner().ParentObject();
    const Vec3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    // Undoes move, turn and scale in that order, after the parents have undone theirs. For a root
    // at x = 10 with scale 2, world x = 14 becomes 2.
    return DivideOrZero(glm::conjugate(m_rotation) * (inParent - m_position), m_scale);
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    const SceneObject* parent = Owner().ParentObject();
    const Vec3 inParent = parent ? parent->GetTransform().InverseTransformVector(world) : world;
    return DivideOrZero(glm::conjugate(m_rotation) * inParent, m_scale);
}

void Transform::Watch(TransformWatcher& watcher) {
    if (m_dirty) Refresh();  // or its next move would go unreported
    if (!m_watchers) m_watchers = std::make_unique<std::vector<TransformWatcher*>>();
    m_watchers->push_back(&watcher);
}

void Transform::Unwatch(TransformWatcher& watcher) {
    // Erases every entry of the watcher, even if it was added twice.
    if (m_watchers) std::erase(*m_watchers, &watcher);
}

Ref<Transform> Transform::Parent() const {
    const SceneObject* parent = Owner().ParentObject();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent) return Hierarchy::Reparent(Owner(), parent->Owner(), keep);
    // Without a parent it becomes a root of its own scene. An object of a template has no scene
    // and stays where it is.
    if (const Ref<Scene> scene = Owner().GetScene()) Hierarchy::Reparent(Owner(), Hierarchy::HolderOf(*scene), keep);
}

Transform& Transform::Root() { return Parent() ? Parent()->Root() : *this; }

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (Parent() && Parent()->IsChildOf(other));
}

int Transform::ChildCount() const { return static_cast<int>(Owner().m_children.size()); }

Ref<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? &Owner().m_children[index]->GetTransform() : nullptr;
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(ChildCount());
    for (const auto& child : Owner().m_children) children.emplace_back(child->GetTransform());
    return children;
}

int Transform::SiblingIndex() const {
    // Uses `m_parent`, not `ParentObject`, so that a root is counted among the roots under its
    // scene's holder.
    if (!Owner().m_parent) return 0;
    const auto& siblings = Owner().m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, &Owner(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) { Hierarchy::MoveAmongSiblings(Owner(), index); }

void Transform::MarkDirty() {
    // Whatever lies below a dirty transform is dirty already.
    if (m_dirty) return;
    m_dirty = true;
    if (m_watchers) {
        // Reported once until the next refresh: ten moves between two reads make one call.
        for (TransformWatcher* watcher : *m_watchers) watcher->OnTransformMoved();
    }
    // Spares a transform without children the reading of its owner.
    if (!m_hasChildren) return;
    for (const auto& child : Owner().m_children) child->GetTransform().MarkDirty();
}

void Transform::Refresh() const {
    Mat4 world = ComposeMatrix(m_position, m_rotation, m_scale);
    m_worldRotation = m_rotation;
    m_worldMirror = glm::lessThan(m_scale, Vec3(0));
    if (const Transform* above = m_parent) {
        // Refreshes the parent first, which keeps the rule `MarkDirty` relies on, that nothing
        // clean lies below a dirty transform. The parent's rotation and mirror below are current
        // only after this call.
        world = above->LocalToWorld() * world;
        m_worldRotation = above->m_worldRotation * Mirrored(m_rotation, above->m_worldMirror);
        // Two flips of the same axis cancel out.
        m_worldMirror = glm::notEqual(m_worldMirror, above->m_worldMirror);
    }
    m_world = glm::mat4x3(world);
    m_dirty = false;
    ++m_version;
}

}  // namespace Engine
