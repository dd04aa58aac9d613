/*
 * Holds the settings and the state of a character's run along a letter. The strokes, their sizes
 * and the speed are set from outside before AnimateCharacter, which starts the run; the
 * interpolators then report back through the two public callbacks. The private timers for eyes and
 * mouth are independent of that run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

class SplineInterpolator;

/// Who drives along the finished letter, stroke after stroke, blinking and chattering, and shrinks away at the end.
class AmbrelCharacter : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelCharacter>& type);

    void SetSpeed(float speed) { m_speed = speed; }
    void AssignInterpolatorsSizes(std::vector<float> sizes) { m_interpolatorsSize = std::move(sizes); }
    void AssignInterpolatorsRelativeSizes(std::vector<float> sizes) { m_interpolatorsRelativeSize = std::move(sizes); }
    void AssignPathTotalSize(float totalSize) { m_pathTotalSize = totalSize; }
    // Listeners are called at the end of each run, also when there was no stroke to drive.
    void AddOnEndedCallback(Engine::Callback<> callback) { m_onFinishedCallback.Add(std::move(callback)); }

    void AnimateCharacter();
    bool StartInterpolation(Engine::Ref<SplineInterpolator> interpolator, int currentIndex);
    void OnInterpolationFinished();
    void OnAlmostEndedCallback();

    bool Animating() const { return animating; }

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animationName;
    std::vector<Engine::Ref<Engine::Transform>> wheels;
    std::vector<Engine::Ref<Engine::Transform>> eyes;
    Engine::Ref<Engine::Transform> mouth;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Vec2 eyesMinMaxTime{0.33f, 1.2f};  ///< seconds between blinks
    Engine::Vec2 mouthMinMaxTime{0.2f, 0.8f};  ///< seconds between words

    // Not among the described fields, so code has to fill it before AnimateCharacter.
    std::vector<Engine::Ref<SplineInterpolator>> interpolators;  ///< one per stroke, from the letter

private:
    void Start() override;
    void Update() override;
    void Blink();
    void Chatter();

    float m_pathTotalSize = 0;
    // Both lists go by the same index as `interpolators`; a list that is too short leaves the
    // stroke at normal speed.
    std::vector<float> m_interpolatorsRelativeSize;
    std::vector<float> m_interpolatorsSize;
    float m_speed = 1;
    Engine::Event<> m_onFinishedCallback;
    Engine::Ref<SplineInterpolator> m_currentInterpolator;
    // Index into `interpolators` during a run; at or past its size once the run has ended.
    int m_currentIndex = 0;
    Engine::Vec3 m_startScale{1};
    // Seconds since the last blink, and the wait until the next; the 1 holds only until Start
    // draws a wait.
    float m_eyesTimer = 0, m_eyesTarget = 1;
    float m_mouthTimer = 0, m_mouthTarget = 1;
    bool animating = false;
};
