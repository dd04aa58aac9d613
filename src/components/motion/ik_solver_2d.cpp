/*
 * Solves a two-bone arm in the plane with the law of cosines. Update picks by mode whether to call
 * UpdateIK, which measures the triangle of shoulder, elbow and handle, aims the shoulder straight
 * at the handle, bends it off that line, and then aims the elbow. In Manual mode nothing moves
 * until UpdateIK is called from outside.
 */
#include "components/motion/ik_solver_2d.h"

#include <cmath>

using namespace Engine;

namespace {

constexpr float kSmallestBendDegrees = 1;

/// Turns a joint so that its child lies towards a point.
void Aim(Transform& joint, const Transform& child, Vec2 point) {
    // Measured from the child's own local direction, so the bone need not lie along the joint's x
    // axis.
    joint.SetRotation(FromAngle(SignedAngle(ToVec2(child.LocalPosition()), point - ToVec2(joint.Position()))));
}

float FlatDistance(const Transform& a, const Transform& b) { return Length(ToVec2(a.Position() - b.Position())); }

}  // namespace

void IKSolver2D::Describe(Type<IKSolver2D>& type) {
    type.Field("IKChainStart", &IKSolver2D::IKChainStart);
    type.Field("AngleC", &IKSolver2D::AngleC);
    type.Field("InvertIK", &IKSolver2D::InvertIK);
    type.Field("UpdateMode", &IKSolver2D::UpdateMode);
    type.Operation("UpdateIK", &IKSolver2D::UpdateIK);
    type.Shorthand("IKChainStart");
}
ENGINE_REGISTER(IKSolver2D);

void IKSolver2D::Update() {
    if (!AreSettingsValid() || !ShouldUpdate()) return;
    UpdateIK();
    // Read after solving, because solving turns the arm and so changes the hand's version. Read
    // before, the next Update would take that for a new change.
    m_solvedVersions = CurrentVersions();
}

bool IKSolver2D::ShouldUpdate() const {
    if (UpdateMode == UpdateModeTypes::OnlyOnTransformChange) return CurrentVersions() != m_solvedVersions;
    return UpdateMode == UpdateModeTypes::Always;
}

void IKSolver2D::UpdateIK() {
    if (!AreSettingsValid()) return;
    Transform& shoulder = *Shoulder();
    Transform& elbow = *Elbow();
    const Vec2 handle = ToVec2(GetTransform().Position());
    const float reach = FlatDistance(GetTransform(), shoulder);
    const float upper = FlatDistance(elbow, shoulder);
    const float lower = FlatDistance(*IKChainStart, elbow);

    // The order counts: the bend is added to this straight aim, and it moves the elbow, so the
    // elbow is aimed last.
    Aim(shoulder, elbow, handle);
    // Out of range, the bend is skipped and the arm stays stretched towards the handle.
    m_inRange = reach < upper + lower;
    if (m_inRange) BendShoulder(reach, upper, lower);
    Aim(elbow, *IKChainStart, handle);
}

void IKSolver2D::BendShoulder(float reach, float upper, float lower) {
    if (reach * upper == 0) return;
    // With upper 3, lower 4 and reach 5 this is (9 + 25 - 16) / 30 = 0.6, a bend of about 53
    // degrees.
    const float cosine = (upper * upper + reach * reach - lower * lower) / (2 * reach * upper);
    if (std::abs(cosine) > 1) return;  // too near for the arm to fold to
    AngleC = std::acos(cosine) * kRadiansToDegrees * (InvertIK ? -1.f : 1.f);
    if (std::abs(AngleC) > kSmallestBendDegrees) Shoulder()->Rotate(kForward * AngleC);
}
