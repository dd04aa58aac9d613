#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

/// A rope that hangs from its object and lays that object's children along it, one a link, each turned along its
/// link. Its points swing under gravity on each physics step, at a fixed length; the last one is tied to `end` when
/// that is set, and the rope stretches straight when `end` is farther than its length. Bodies do not touch it. Its
/// length is in the object's own units, so scaling the object lets the rope out or in.
class Rope : public Behaviour {
public:
    static void Describe(Type<Rope>& type);

    /// Puts the rope straight down from its object, at rest, or straight to its end when that is tied.
    void Settle();
    /// The points from the object to the rope's end, in the world.
    const std::vector<Vec2>& Points() const { return m_points; }

    Ref<Transform> end;
    float length = 3;
    float gravityScale = 1;
    /// The share of its speed that a point keeps from one step to the next.
    float keepSpeed = 0.97f;
    /// More hold the links' lengths better.
    int iterations = 12;
    /// Tied to an end farther than its length, its links lengthen, and their pictures stretch along, so that it never
    /// parts.
    bool stretchy = false;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    float LinkLength() const;
    void KeepLengths(float link);
    void LayOutLinks();

    std::vector<Vec2> m_points;
    std::vector<float> m_restWidths;  ///< each link's x scale as it was made
    std::vector<Vec2> m_previous;
    float m_link = 0;  ///< the links' length at the last step, in the world
};

}  // namespace Engine
