/*
 * Moves a physics body by finger, by plain positioning while it comes from the panel and through
 * the physics step once it is dragged in the scene. Drag events only record the wanted position;
 * FixedUpdate applies it, without collisions while that position is over the panel. A two-finger
 * turn suspends this movement. A release over the panel destroys the object.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/physic_item.h"

#include "engine/input/gestures.h"
#include "engine/input/recognizers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

using namespace Engine;

namespace DM {

void PhysicItem::Describe(Type<PhysicItem>& type) {
    type.Base<AbstractItemModel>();
    type.Field("rigidbody", &PhysicItem::rigidbody).Required();
    type.Field("collider", &PhysicItem::collider);
    type.Field("OnUIPanel", &PhysicItem::OnUIPanel).Required();
    type.Field("OnBeginDrag", &PhysicItem::OnBeginDrag_).Required();
    type.Field("OnEndDrag", &PhysicItem::OnEndDrag_).Required();
}
ENGINE_REGISTER(PhysicItem);

void PhysicItem::OnEnable() {
    rotateGesture = Gestures::Add<RotationGesture>({this, &PhysicItem::RotateGestureUpdated});
    rotateGesture->BindTo(*this);
}

void PhysicItem::OnDisable() { Gestures::Remove(rotateGesture); }

void PhysicItem::EnableCollider(bool on) { collider->SetEnabled(on); }

void PhysicItem::Move(Vec2 position, bool usingPhysic) {
    EnableCollider(usingPhysic);
    if (usingPhysic) return rigidbody->MovePosition(position);
    GetTransform().SetPosition({position, 0});
}

void PhysicItem::UIDragEnd(Vec2) {
    rigidbody->Stop();  // gravity has been speeding it up for as long as it was held
    EnableCollider(true);
}

void PhysicItem::DragBegin(const PointerEvent& pointer) {
    m_isDragged = true;
    rigidbody->SetFrozen(Freeze::Rotation);
    m_position = GetTransform().Position();
    // The offset lets the item be held by any point: with the item at x 5 and the finger at 4 it
    // is 1, so a finger at 6 wants the item at 7.
    m_dragOffset = m_position - WorldPoint(pointer.position);
    OnBeginDrag_->Raise();
}

void PhysicItem::Dragging(const PointerEvent& pointer) {
    // The first event only sets the flag, so the item stays put until the second.
    if (std::exchange(m_firstDragDone, true)) m_position = WorldPoint(pointer.position) + m_dragOffset;
}

void PhysicItem::FixedUpdate() {
    if (m_isDragged && !m_isBeingRotated) Move(m_position, !IsOnUIPanel(m_position));
}

void PhysicItem::DragEnd(const PointerEvent&) {
    m_isDragged = m_firstDragDone = false;
    rigidbody->SetFrozen(Freeze::None);
    OnEndDrag_->Raise();
    if (!IsOnUIPanel(GetTransform().Position())) return;
    OnUIPanel->Raise();
    Destroy(Owner());
}

void PhysicItem::RotateGestureUpdated(RotationGesture& gesture) {
    const GestureState state = gesture.State();
    if (state == GestureState::Executing)
        return rigidbody->MoveRotation(rigidbody->Rotation() + gesture.RotationDelta());
    // Any state but Began and Executing ends the turn, which gives the body back to physics and
    // lets the drag move it again.
    m_isBeingRotated = state == GestureState::Began;
    rigidbody->SetKinematic(m_isBeingRotated);
}

}  // namespace DM
