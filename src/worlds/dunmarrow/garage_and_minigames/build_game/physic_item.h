#pragma once

#include "framework/modular/game_event.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/abstract_item_model.h"

namespace Engine {
class Collider;
class RigidBody;
class RotationGesture;
}  // namespace Engine

namespace DM {

/// An item that falls and stacks. One finger drags it and two turn it; dragged back onto the panel, it is put away.
class PhysicItem : public AbstractItemModel {
public:
    static void Describe(Engine::Type<PhysicItem>& type);

    /// With physics it pushes what is in its way; without, it passes through.
    void Move(Engine::Vec2 position, bool usingPhysic);

    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Engine::Collider> collider;
    Engine::AssetRef<QY::Modular::GameEvent> OnUIPanel;  ///< it has been put away
    Engine::AssetRef<QY::Modular::GameEvent> OnBeginDrag_;
    Engine::AssetRef<QY::Modular::GameEvent> OnEndDrag_;

protected:
    virtual void EnableCollider(bool on);

    void DragBegin(const Engine::PointerEvent& pointer) override;
    void Dragging(const Engine::PointerEvent& pointer) override;
    void DragEnd(const Engine::PointerEvent& pointer) override;

    void UIOnClick(Engine::Vec2 position) override { Move(position, false); }
    void UIDragBegin(Engine::Vec2 position) override { Move(position, false); }
    void UIDragging(Engine::Vec2 position) override { Move(position, false); }
    void UIDragEnd(Engine::Vec2) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void RotateGestureUpdated(Engine::RotationGesture& gesture);

    Engine::Ref<Engine::RotationGesture> rotateGesture;
    Engine::Vec2 m_position{0};    ///< where the drag wants it
    Engine::Vec2 m_dragOffset{0};  ///< from the finger
    bool m_isDragged = false;
    bool m_firstDragDone = false;
    bool m_isBeingRotated = false;
};

}  // namespace DM
