#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// Goes off after a random pause, again and again.
class RandomPause {
public:
    /// `range` is the shortest and the longest pause, in seconds.
    void Restart(Engine::Vec2 range);
    /// Call it once a frame. True when the pause is over; the next has then begun.
    bool Tick(Engine::Vec2 range);

private:
    float m_secondsLeft = 0;
};

/// For a component whose object must not be wiggled while the child uses it.
class IWiggleGuard {
public:
    virtual bool IsInUse() const = 0;

protected:
    ~IWiggleGuard() = default;
};

/// Now and then rocks or pulses one of its objects, to draw the child's eye.
class PingPongRotationInRandomTime : public Engine::Behaviour {
public:
    enum class AnimationType { zRotation, scale };

    static void Describe(Engine::Type<PingPongRotationInRandomTime>& type);

    /// Puts every object of the scene that wiggles to rest, until `animate` is set again.
    static void StopAll();
    /// Stops the wiggles of all instances, but only restores this one's object.
    void CancelTweens();

    bool animate = true;
    AnimationType animationType = AnimationType::zRotation;
    std::vector<Engine::Ref<Engine::SceneObject>> gameObjectsToChoose;  ///< its own by default
    Engine::Vec2 randomTimerMoveRange{2, 5};                            ///< seconds
    float rotationDestination = 15;                                     ///< degrees, or a scale factor
    float rotationTime = 0.2f;                                          ///< seconds for each leg
    int numOfRotations = 2;                                             ///< legs

private:
    void Start() override;
    void Update() override;
    void Wiggle(Engine::SceneObject& object);

    RandomPause m_pause;
    Engine::Ref<Engine::Transform> m_currentTweener;
    Engine::Vec3 m_startValues{0};  ///< its angles or scale before the wiggle
};

}  // namespace DM
