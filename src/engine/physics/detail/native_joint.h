#pragma once

#include "engine/physics/detail/native_body.h"
#include "engine/physics/joint.h"

namespace Engine {

/// What a joint ties together.
struct JointEnds {
    NativeBody& own;
    NativeBody* connected;  ///< null for the world
    b2Body& connectedBody;  ///< Box2D's side of either
    // In the spaces of Box2D's bodies, so with their scale applied. Only known to `Build`.
    Vec2 anchor{0};
    Vec2 connectedAnchor{0};
};

/// Stiffness and damping of a spring, as Box2D wants them.
struct Spring {
    Spring(float mass, float hertz, float dampingRatio);

    float stiffness;
    float damping;
};

/// An enabled `Joint` in the simulation. Box2D's joint cannot change its anchors or outlive a body, so it is dropped
/// whenever that would be needed and built again before the next step.
class NativeJoint {
public:
    explicit NativeJoint(Joint& component);
    ~NativeJoint();
    NativeJoint(const NativeJoint&) = delete;
    NativeJoint& operator=(const NativeJoint&) = delete;

    static NativeJoint& Of(b2Joint& joint) { return *reinterpret_cast<NativeJoint*>(joint.GetUserData().pointer); }

    void BeginStep();
    void Drop();

    /// For `Joint::Build`.
    void Create(b2JointDef& definition);
    /// For `Joint::Drive`.
    template <class T>
    T& As() {
        return *static_cast<T*>(m_joint);
    }

private:
    std::optional<JointEnds> FindEnds() const;

    Joint& m_component;
    Simulation& m_simulation;
    b2Joint* m_joint = nullptr;
};

}  // namespace Engine
