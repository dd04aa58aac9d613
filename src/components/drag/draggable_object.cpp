/*
 * Reacts to the start and end of a drag by changing the object's body and collider as its flags
 * ask. Picking up may lift the body's constraints. Letting go first tells the listeners, then may
 * make the collider solid, let the body fall, and throw it last.
 */
#include "components/drag/draggable_object.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

using namespace Engine;

using QY::Interfaces::DragType;

namespace {

constexpr float kThrownGravityScale = 2.5f;
// Both ends are positive, so a thrown object turns the same way each time.
constexpr Vec2 kThrownSpin{400, 1000};  ///< degrees a second

}  // namespace

void DraggableObject::Describe(Type<DraggableObject>& type) {
    type.Field("isDragging", &DraggableObject::isDragging);
    type.Field("allowDrag", &DraggableObject::allowDrag);
    type.Field("allowLongTouchToPass", &DraggableObject::allowLongTouchToPass);
    type.Field("useRigidbody2D", &DraggableObject::useRigidbody2D);
    type.Field("fallOnFinishedTouch", &DraggableObject::fallOnFinishedTouch);
    type.Field("addForceOnTouchEnd", &DraggableObject::addForceOnTouchEnd);
    type.Field("desactivateConstraintsWhenTouched", &DraggableObject::desactivateConstraintsWhenTouched);
    type.Field("setToIsCollisionWhenEndTouch", &DraggableObject::setToIsCollisionWhenEndTouch);
    type.Field("OnDragEndedAction", &DraggableObject::OnDragEndedAction);
    type.Operation("SetAllowDrag", &DraggableObject::SetAllowDrag);
}
ENGINE_REGISTER(DraggableObject);

DragType DraggableObject::DraggingType() const { return useRigidbody2D ? DragType::rigidbody2D : DragType::transform; }

void DraggableObject::OnDragBegan() {
    isDragging = true;
    if (desactivateConstraintsWhenTouched && Rigidbody2D()) Rigidbody2D()->SetFrozen(Freeze::None);
}

void DraggableObject::OnDragEnded(float velocityXScreen, float velocityYScreen) {
    isDragging = false;
    // Listeners run before the changes below, so they still find the collider and body as they
    // were during the drag.
    OnDragEndedAction.Invoke(Owner(), velocityXScreen, velocityYScreen);
    // Needs a collider on this object whenever the flag is set; the body, by contrast, is optional
    // here.
    if (setToIsCollisionWhenEndTouch) GetComponent<Collider>()->SetTrigger(false);
    if (fallOnFinishedTouch && Rigidbody2D()) Rigidbody2D()->SetBodyType(BodyType::Dynamic);
    if (addForceOnTouchEnd) Throw({velocityXScreen, velocityYScreen});
}

void DraggableObject::Throw(Vec2 screenVelocity) {
    const Camera& camera = *Camera::Main();
    const float z = GetTransform().Position().z;
    RigidBody& body = *GetOrAddComponent<RigidBody>();
    body.SetBodyType(BodyType::Dynamic);
    body.SetGravityScale(kThrownGravityScale);
    // The velocity is projected as a point, and the projection of the screen's origin is taken
    // away, so that the camera's own position cancels out. If 100 pixels span 1 unit at this
    // depth, 500 pixels a second become 5 units a second.
    body.SetVelocity(ToVec2(camera.ScreenToPlane(screenVelocity, z) - camera.ScreenToPlane(Vec2(0), z)));
    body.SetAngularVelocity(Random::Range(kThrownSpin));
}
