#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}

// The pictures that join a tool to its vehicle, wherever physics and the child take the tool.
namespace DM {

/// Lays its sliced sprite, drawn pointing right from a pivot at its left end, from its own origin to `end`.
class ToolStrut : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ToolStrut>& type);

    Engine::Ref<Engine::Transform> end;

private:
    void Wake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::SpriteRenderer> m_picture;
};

/// Keeps its object where the elbow of an arm of two equal parts would be, bent upwards. For a hand that is far away
/// the parts grow, so that the arm never quite straightens. All three objects share a parent.
class ToolElbow : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ToolElbow>& type);

    Engine::Ref<Engine::Transform> shoulder;
    Engine::Ref<Engine::Transform> hand;
    float length = 5;     ///< of each part
    float leastBend = 2;  ///< the elbow's distance from the straight line

private:
    void LateUpdate() override;
};

/// Keeps the end of a jib above its hook: at the trolley, or farther out and up when the hook has left the trolley's
/// reach. All three objects share a parent.
class ToolJibEnd : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ToolJibEnd>& type);

    Engine::Ref<Engine::Transform> trolley;
    Engine::Ref<Engine::Transform> hook;
    float swing = 1;      ///< how far the hook may be ahead of it
    float leastRope = 2;  ///< how near the hook may come from below

private:
    void LateUpdate() override;
};

}  // namespace DM
