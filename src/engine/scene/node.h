#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace Engine {

class Component;
class Scene;
class SceneObject;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

namespace Detail {

enum class Reach { Self, Children, Parents, Everywhere };

struct Found {
    void* target = nullptr;
    Handle handle;
};

using Cast = void* (*)(Object*);

template <class T>
void* CastTo(Object* object) {
    return dynamic_cast<T*>(object);
}

Found FindFirst(const SceneObject* from, Reach reach, Inactive inactive, Cast cast);
std::vector<Found> FindEvery(const SceneObject* from, Reach reach, Inactive inactive, Cast cast);

template <class T>
Ref<T> FindFirst(const SceneObject* from, Reach reach, Inactive inactive) {
    const Found found = FindFirst(from, reach, inactive, CastTo<T>);
    return {static_cast<T*>(found.target), found.handle};
}

template <class T>
std::vector<Ref<T>> FindEvery(const SceneObject* from, Reach reach, Inactive inactive) {
    std::vector<Ref<T>> refs;
    for (const Found& found : FindEvery(from, reach, inactive, CastTo<T>)) {
        refs.emplace_back(static_cast<T*>(found.target), found.handle);
    }
    return refs;
}

}  // namespace Detail

/// A scene object or one of its components: both answer for the object's place in the hierarchy.
/// `T` in a search is a component class or an interface. Children are searched depth first, this object first.
class Node : public Object {
public:
    /// The scene object itself, or the one that holds this component. Not for a component's constructor.
    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const { return *m_transform; }

    const std::string& Name() const override;
    std::string DebugName() const override;
    /// "Root/Child/Object".
    std::string Path() const;

    /// The object's own flag. Components wake, or are enabled or disabled, before this returns.
    void SetActive(bool active);
    bool ActiveSelf() const;
    /// It and all its parents are active, and it is in a scene: the objects of a template never are.
    bool ActiveInHierarchy() const;

    int Layer() const;
    const std::string& Tag() const;

    /// A child by name or by a path such as "Arm/Hand", active or not.
    Ref<Transform> FindChild(std::string_view path) const;

    template <class T>
    Ref<T> GetComponent() const {
        return Detail::FindFirst<T>(m_owner, Detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Detail::FindEvery<T>(m_owner, Detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindFirst<T>(m_owner, Detail::Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindEvery<T>(m_owner, Detail::Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return Detail::FindFirst<T>(m_owner, Detail::Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Detail::FindEvery<T>(m_owner, Detail::Reach::Parents, inactive);
    }

    /// On an active object, the component wakes before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `configure` sets its fields first.
    template <class T, class Function>
    Ref<T> AddComponent(Function configure) {
        const Ref<T> component = static_cast<T*>(&Attach(TypeOf<T>()));
        configure(*component);
        WakeAttached(*component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// Calls `visit(T&)` for each component that is a `T`, enabled or not, without allocating. Each call is guarded,
    /// and may add or destroy components.
    template <class T, class Function>
    void ForEachComponent(Function visit) const {
        for (size_t i = 0, count = SlotCount(); i < count; ++i) {
            Object* component = ComponentInSlot(i);
            if (T* target = dynamic_cast<T*>(component)) Guarded(*component, [&] { visit(*target); });
        }
    }

protected:
    Node() = default;

private:
    friend class Hierarchy;
    friend class SceneObject;

    Component& Attach(const TypeInfo& type);
    static void WakeAttached(Component& component);
    size_t SlotCount() const;
    Object* ComponentInSlot(size_t slot) const;

    SceneObject* m_owner = nullptr;
    Transform* m_transform = nullptr;
};

/// Destroys a scene object with its children, or just a component, at the end of the frame; `delay` is game time.
void Destroy(Ref<Node> target, float delay = 0);
/// The same, now. The memory lasts until the frame ends, so a component may do this to itself.
void DestroyImmediate(Ref<Node> target);

/// In all scenes.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return Detail::FindFirst<T>(nullptr, Detail::Reach::Everywhere, inactive);
}
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return Detail::FindEvery<T>(nullptr, Detail::Reach::Everywhere, inactive);
}

}  // namespace Engine
