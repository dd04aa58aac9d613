/*
 * Puts children back to the local position, world rotation or local scale they had when this
 * object woke. Wake stores the values in sibling order and Restore writes them back by index, so
 * after a reorder a child receives the value of whichever child held its place.
 */
#include "components/motion/reset_children.h"

using namespace Engine;

void ResetChildrenLocalPosition::Describe(Type<ResetChildrenLocalPosition>& type) {
    type.Operation("ResetLocalPosition", &ResetChildrenLocalPosition::ResetLocalPosition);
}
ENGINE_REGISTER(ResetChildrenLocalPosition);

void ResetChildrenRotation::Describe(Type<ResetChildrenRotation>& type) {
    type.Operation("ResetRotation", &ResetChildrenRotation::ResetRotation);
}
ENGINE_REGISTER(ResetChildrenRotation);

void ResetChildrenScale::Describe(Type<ResetChildrenScale>& type) {
    type.Operation("ResetScale", &ResetChildrenScale::ResetScale);
    type.Operation("SetScaleToZero", &ResetChildrenScale::SetScaleToZero);
}
ENGINE_REGISTER(ResetChildrenScale);

void ResetChildrenScale::SetScaleToZero() {
    // Sized to the present children, so those added since Wake are zeroed too.
    m_values.assign(GetTransform().ChildCount(), Vec3(0));
    Restore();
}
