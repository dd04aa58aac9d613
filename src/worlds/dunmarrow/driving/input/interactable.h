#pragma once

namespace DM::Interfaces {

/// What a component implements to be touched in this world. It needs a collider on its object, above or below it.
class IInteractable {
public:
    virtual void OnTouchBegan() {}
    /// In the physics steps while a finger holds it, except those in which the number of fingers has changed.
    virtual void OnTouchFixedUpdate() {}
    virtual void OnTouchEnded() {}

    virtual bool IsInteractable() const { return isInteractable; }
    virtual void SetIsInteractable(bool value) { isInteractable = value; }
    /// True for the props that lie about the road, which cannot be picked up during work.
    virtual bool IsLooseProp() const { return false; }

    bool isInteractable = true;

protected:
    ~IInteractable() = default;
};

}  // namespace DM::Interfaces
