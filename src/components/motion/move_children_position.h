#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Slides the children that it starts with through the world, for ever.
class MoveChildrenPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MoveChildrenPosition>& type);

    Engine::Vec3 vector{-1, 0, 0};
    float speed = 5;  ///< times `vector`, a second

private:
    void Start() override { m_children = GetTransform().Children(); }
    void Update() override;

    std::vector<Engine::Ref<Engine::Transform>> m_children;
};
