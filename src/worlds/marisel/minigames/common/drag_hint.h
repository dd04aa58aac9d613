#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace WX {

/// The hand that shows a child where to pull something: it fades in at the start, glides to the goal leaving a trail
/// that thins out as it nears, fades there and begins again. Its scene object is the finger's, with the trail below.
/// The game decides when it shows and where it goes; this keeps it moving.
class DragHint {
public:
    struct Feel {
        float fadeOutPerSecond = 0.9f;  ///< alpha, once at the goal
        float arrivedDistance = 0.1f;   ///< world units
    };

    void Bind(Engine::Ref<Engine::SceneObject> group, Engine::Ref<Engine::SpriteRenderer> finger,
              Engine::Ref<Engine::TrailRenderer> trail);
    bool IsBound() const { return m_group && m_finger; }
    bool IsShown() const;
    float Alpha() const { return m_color.a; }

    void Show(Engine::Vec3 start);
    /// One frame of a shown hand.
    void Step(Engine::Vec3 start, Engine::Vec3 goal, float deltaSeconds, const Feel& feel);
    /// Hides it at once; the next pass starts with this velocity.
    void Hide(Engine::Vec3 nextVelocity);

private:
    void Paint(Engine::Vec3 goal);
    void SetTrailShown(bool shown, bool clear);

    Engine::Ref<Engine::SceneObject> m_group;
    Engine::Ref<Engine::SpriteRenderer> m_finger;
    Engine::Ref<Engine::TrailRenderer> m_trail;
    Engine::Color m_color{1, 1, 1, 0};
    Engine::Color m_trailColor{1, 1, 1, 1};
    Engine::Color m_trailEndColor{1, 1, 1, 0};
    Engine::Vec3 m_velocity{0};
    bool m_moving = false;
};

}  // namespace WX
