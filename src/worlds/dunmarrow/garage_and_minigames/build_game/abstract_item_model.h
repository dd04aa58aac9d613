#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

/// Tells every item of the build game where the panel ends.
class ItemsUIPanel : public Engine::DataAsset {
public:
    /// In the world.
    float GetYLimit() const { return UIReference->Position().y; }

    Engine::Ref<Engine::Transform> UIReference;
};

namespace DM {

/// Something taken out of the build game's panel. First the panel's cell leads it, by the `OnUI` calls and in world
/// points; once it is put down it hears the finger itself.
class AbstractItemModel : public Engine::Behaviour, public Engine::IPressListener, public Engine::IDragListener {
public:
    static void Describe(Engine::Type<AbstractItemModel>& type);

    static Engine::Vec2 WorldPoint(Engine::Vec2 screenPoint);
    bool IsOnUIPanel(Engine::Vec2 position) const { return position.y - gapUILimit < UILimit->GetYLimit(); }

    void OnUIClick(Engine::Vec2 position) { UIOnClick(position); }
    void OnUIDragBegin(Engine::Vec2 position) { UIDragBegin(position); }
    void OnUIDragging(Engine::Vec2 position) { UIDragging(position); }
    /// Let go on the panel, it is put away.
    void OnUIEndDrag(Engine::Vec2 position);

    Engine::AssetRef<ItemsUIPanel> UILimit;
    float gapUILimit = 1;  ///< this far above the panel still counts as on it

protected:
    virtual void DragBegin(const Engine::PointerEvent&) {}
    virtual void Dragging(const Engine::PointerEvent&) {}
    virtual void DragEnd(const Engine::PointerEvent&) {}
    virtual void OnBeginClick(const Engine::PointerEvent&) {}
    virtual void OnEndClick(const Engine::PointerEvent&) {}

    virtual void UIOnClick(Engine::Vec2) {}
    virtual void UIDragBegin(Engine::Vec2) {}
    virtual void UIDragging(Engine::Vec2) {}
    virtual void UIDragEnd(Engine::Vec2) {}

private:
    void OnBeginDrag(const Engine::PointerEvent& pointer) final { DragBegin(pointer); }
    void OnDrag(const Engine::PointerEvent& pointer) final { Dragging(pointer); }
    void OnEndDrag(const Engine::PointerEvent& pointer) final { DragEnd(pointer); }
    void OnPointerDown(const Engine::PointerEvent& pointer) final { OnBeginClick(pointer); }
    void OnPointerUp(const Engine::PointerEvent& pointer) final { OnEndClick(pointer); }
};

}  // namespace DM
