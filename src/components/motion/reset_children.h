#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Remembers one property of each child as it wakes, by the child's place among its siblings.
template <class T, T (Engine::Transform::*Get)() const, void (Engine::Transform::*Set)(T)>
class ChildrenMemory : public Engine::Behaviour {
protected:
    void Wake() override {
        for (const Engine::Ref<Engine::Transform>& child : GetTransform().Children())
            m_values.push_back((*child.*Get)());
    }

    void Restore() {
        for (size_t i = 0; i < m_values.size(); ++i) {
            if (const Engine::Ref<Engine::Transform> child = GetTransform().Child(static_cast<int>(i)))
                (*child.*Set)(m_values[i]);
        }
    }

    std::vector<T> m_values;
};

class ResetChildrenLocalPosition
    : public ChildrenMemory<Engine::Vec3, &Engine::Transform::LocalPosition, &Engine::Transform::SetLocalPosition> {
public:
    static void Describe(Engine::Type<ResetChildrenLocalPosition>& type);

    void ResetLocalPosition() { Restore(); }
};

/// In the world.
class ResetChildrenRotation
    : public ChildrenMemory<Engine::Quat, &Engine::Transform::Rotation, &Engine::Transform::SetRotation> {
public:
    static void Describe(Engine::Type<ResetChildrenRotation>& type);

    void ResetRotation() { Restore(); }
};

class ResetChildrenScale
    : public ChildrenMemory<Engine::Vec3, &Engine::Transform::LocalScale, &Engine::Transform::SetLocalScale> {
public:
    static void Describe(Engine::Type<ResetChildrenScale>& type);

    void ResetScale() { Restore(); }
    /// Zero is then what it remembers: `ResetScale` does not undo this.
    void SetScaleToZero();
};
