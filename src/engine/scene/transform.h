#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefetch.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// What re-parenting leaves as it is.
enum class Keep { World, Local };

/// Is told when a transform's world placement changes, its parents' moves included.
class TransformWatcher {
public:
    /// Comes once, and not again until the world placement has been read. It must only note the fact.
    virtual void OnTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// A scene object's placement and its place in the hierarchy. Angles are degrees.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    /// Transforms lie in a row of their own, so that a pass over them reads nothing of their objects.
    static void* operator new(std::size_t bytes) {
        return ObjectMemory::Allocate(bytes, ObjectMemory::Row::Transforms);
    }
    static void operator delete(void* memory, std::size_t bytes) {
        ObjectMemory::Free(memory, bytes, ObjectMemory::Row::Transforms);
    }

    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const {
        if (m_dirty) Refresh();
        return m_world[3];
    }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    /// The world scale along its own axes, signed. Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;

    // These leave the other coordinates as they are.
    void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }
    void SetLocalPositionXY(Vec2 position) { SetLocalPosition({position, m_position.z}); }
    void SetPositionX(float x) { SetPositionXY({x, Position().y}); }
    void SetPositionY(float y) { SetPositionXY({Position().x, y}); }
    void SetLocalPositionX(float x) { SetLocalPositionXY({x, m_position.y}); }
    void SetLocalPositionY(float y) { SetLocalPositionXY({m_position.x, y}); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetRight(Vec3 direction);
    void SetUp(Vec3 direction);

    /// By a world offset.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Along its own axes, unscaled.
    void Translate(Vec3 offset) { Move(Rotation() * offset); }
    /// About its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(m_rotation * FromEuler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float angle);

    Mat4 LocalToWorld() const {
        if (m_dirty) Refresh();
        return Mat4(m_world);
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// An axis scaled to zero gives 0, never NaN.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformVector(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its last reading when the world placement may have changed.
    uint32_t WorldVersion() const {
        if (m_dirty) Refresh();
        return m_version;
    }
    /// For a pass over many transforms, a few places ahead of the one that it moves: brings in what a move reads.
    void ReadAheadOfMove() const { ReadAhead(&m_watchers + 1); }
    /// The same for a pass that reads their world placements.
    void ReadAheadOfReading() const { ReadAhead(&m_worldRotation + 1); }

    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

    /// Empty for a root.
    Ref<Transform> Parent() const;
    /// It becomes the last child, in the parent's scene; with no parent, a root of the scene that it is in.
    /// Its present parent changes nothing.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    Transform& Root();
    /// Also true for itself.
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const;
    /// Empty when out of range.
    Ref<Transform> Child(int index) const;
    /// A copy, so that the loop over it may change the hierarchy.
    std::vector<Ref<Transform>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    // For a kind of transform that derives its position from something else. They run on inactive objects too.
    /// The position was set through the public functions, or kept in the world by re-parenting.
    virtual void OnPositionSet() {}
    /// It has a new parent. With `Keep::World` the local position is already the new one, and `OnPositionSet` follows.
    virtual void OnAttached(Keep) {}
    /// It was read or cloned, with all its tree, and nothing has woken yet. Parents come first.
    virtual void OnBuilt() {}
    /// Sets the local position without `OnPositionSet`.
    void DrivePosition(Vec3 position);

private:
    friend class Hierarchy;

    void MarkDirty();
    void Refresh() const;
    /// From the first field that a frame reads to `end`; the object's own fields before them are left out.
    void ReadAhead(const void* end) const {
        const auto* first = reinterpret_cast<const char*>(static_cast<const Component*>(this) + 1);
        Prefetch(first, size_t(static_cast<const char*>(end) - first));
    }

    // In the order in which a move and then its reading touch them. A transform takes 192 bytes, three cache lines,
    // of which a move touches only the second, from the flags to the watchers, and working out the world placement
    // reads the second and writes the third. Plain transforms are packed 192 bytes apart, each on a line of its own.
    mutable bool m_dirty : 1 = true;
    bool m_hasChildren : 1 = false;           ///< so that a move need not look at the object's list
    bool m_derivesPosition : 1 = false;       ///< a kind of its own, which hears that its position was set
    mutable glm::bvec3 m_worldMirror{false};  ///< the axes whose world scale is negative
    Vec3 m_position{0};
    /// Most transforms have none.
    std::unique_ptr<std::vector<TransformWatcher*>> m_watchers;
    mutable uint32_t m_version = 0;
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    /// The parent object's, null for a root: reading the world placement need not read the object.
    Transform* m_parent = nullptr;
    /// The world placement's top three rows: its last is always (0, 0, 0, 1).
    mutable glm::mat4x3 m_world{1};
    mutable Quat m_worldRotation{1, 0, 0, 0};
};

}  // namespace Engine
