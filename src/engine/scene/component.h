#pragma once

#include <array>

#include "engine/scene/node.h"

namespace Engine {

enum class FrameHook { FixedUpdate, Update, LateUpdate };

/// A part of a scene object. The engine calls the hooks below; what one throws is logged, and the frame goes on.
/// Do nothing in a constructor or destructor: templates hold components that never wake.
class Component : public Node {
public:
    static void Describe(Type<Component>& type);

    std::string DebugName() const override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return m_running; }
    bool HasWoken() const { return m_woken; }

    /// Once, when its object is first active, even if the component is disabled. Its whole scene or template exists.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void Start() {}
    /// A class that does not override these three costs nothing in a frame.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it woke. Its parents, children and sibling components can still be reached.
    virtual void OnDestroy() {}

    // The rest go to components that have woken and whose object is active, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went or changed its place.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// A renderer on its object entered the view of a camera, or left that of the last. Only objects with a component
    /// of a class that overrides one of these two have their renderers' visibility worked out in each frame. The first
    /// such component on an object already in view hears that it became visible in its first frame.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Hierarchy;
    friend class UpdateLoop;

    bool m_enabled = true;
    // One byte for the other four: a component takes 64 bytes, and one with 16 of its own is packed 80 apart, not 96.
    bool m_woken : 1 = false;
    bool m_running : 1 = false;
    bool m_started : 1 = false;
    bool m_dying : 1 = false;
    std::array<int, 3> m_updateSlots = {-1, -1, -1};  ///< its places in the update lists, by `FrameHook`
};

namespace Detail {

template <class T>
struct FrameHooksOf {
    // An override either has another class's type or is out of reach; both fail the test.
    using Inherited = void (Component::*)();
    static constexpr bool kFixedUpdate = !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; };
    static constexpr bool kUpdate = !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
    static constexpr bool kLateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
    static constexpr unsigned kValue = unsigned{kFixedUpdate} | unsigned{kUpdate} << 1 | unsigned{kLateUpdate} << 2;
};

template <class T>
struct HearsVisibility {
    using Inherited = void (Component::*)();
    static constexpr bool kShown = !requires { requires std::is_same_v<decltype(&T::OnBecameVisible), Inherited>; };
    static constexpr bool kHidden = !requires { requires std::is_same_v<decltype(&T::OnBecameInvisible), Inherited>; };
    static constexpr bool kValue = kShown || kHidden;
};

}  // namespace Detail

/// The components that hear of visibility and have woken since the render world last took them.
struct VisibilityListeners {
    std::vector<Ref<Component>> arrived;
};

}  // namespace Engine
