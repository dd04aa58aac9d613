#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// What one finger, or the mouse, is doing. Positions are screen pixels.
struct PointerEvent {
    static constexpr int kHoveringMouse = -1;

    int pointerId = 0;  ///< the touch's id
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
    Vec2 pressPosition{0};
    /// Where it meets `hovered`.
    Vec3 worldPosition{0};
    bool dragging = false;

    Ref<SceneObject> hovered;   ///< the foremost graphic or listening collider under it now
    Ref<SceneObject> pressed;   ///< whose listeners heard it go down
    Ref<SceneObject> dragged;   ///< whose listeners hear it drag
    Ref<SceneObject> selected;  ///< see `Selection`
};

/// The listeners below are implemented by components on UI objects, or on world objects with a collider. An event goes
/// to the enabled listeners of the object that was hit or, if it has none of that kind, of the nearest parent that has.
/// A scene needs nothing else for them to work.
class IPointerListener {
protected:
    IPointerListener();
    virtual ~IPointerListener() = default;
};

class IPressListener : public virtual IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger was lifted, wherever, or began to drag another object.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickListener : public virtual IPointerListener {
public:
    /// The finger went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class IDragListener : public virtual IPointerListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Unlike the others, these go to the object under the pointers and to all its parents.
class IHoverListener : public virtual IPointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class ISelectListener : public virtual IPointerListener {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// The one selected object: the last `ISelectListener` pressed, until something else is.
namespace Selection {

Ref<SceneObject> Current();
void Set(Ref<SceneObject> object);

}  // namespace Selection

}  // namespace Engine
