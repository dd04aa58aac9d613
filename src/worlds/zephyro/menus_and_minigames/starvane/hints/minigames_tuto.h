#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// The hands that show a child what to do in the space minigames.
namespace starvane_MinigamesTuto {

/// A hand picture that starts hidden. `Remove` hides it quickly, whatever it was doing.
class MinigamesTuto : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigamesTuto>& type);

    virtual void Init() {}
    virtual void LoopTuto() {}
    virtual void HideRenderer();
    virtual void Remove();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::TrailRenderer> trail;  ///< optional
    Engine::Vec3 extraPosition{0};             ///< added to the points the hand travels between
    std::vector<Engine::AssetRef<Engine::Sprite>> fingersSprite;
    Engine::Sequence sequence;  ///< the running loop

protected:
    static constexpr float kRemoveSeconds = 0.1f;

    void Wake() override;
    void Start() override;
    void SetTrailEmitting(bool emitting);
};

/// Slides from one point to another again and again, leaving a trail.
class MinigamesClassicDragTuto : public MinigamesTuto {
public:
    static void Describe(Engine::Type<MinigamesClassicDragTuto>& type);

    /// Stops any loop already running, so that one hand never runs two.
    using MinigamesTuto::Init;
    virtual void Init(Engine::Vec3 from, Engine::Vec3 to);
    void LoopTuto() override;
    float TimeBeforeReappear() const { return _timeBeforeReappear; }

    float timeToFadeIn = 1;         // seconds
    float timeToFadeOut = 1;        // seconds
    float timeToMove = 1;           // seconds
    float _timeBeforeReappear = 3;  ///< how long callers wait before showing it again, seconds
    Engine::Vec3 pos1{0}, pos2{0};

private:
    static constexpr float kBackToStartSeconds = 0.1f;
};

/// The constellations' own drag hand.
class MinigameConstellationsTuto : public MinigamesClassicDragTuto {
public:
    static void Describe(Engine::Type<MinigameConstellationsTuto>& type);
};

/// Jumps from point to point of a list, and taps at each one with a ring. Each move counts as an appearance.
class MinigamesMultitouchPosition : public MinigamesTuto {
public:
    static void Describe(Engine::Type<MinigamesMultitouchPosition>& type);

    /// Stops what runs, then goes to a point of the list.
    void Init() override;
    void LoopTuto() override;
    void HideRenderer() override;
    /// Also stops a wait for the next point, so that the hand stays away.
    void Remove() override;

    void AddPosition(Engine::Vec3 position) { positions.push_back(position); }
    void ClearPositionsList() { positions.clear(); }
    /// Fades out, waits `time` and goes to another point.
    void NextPosition(float time);
    void ChangePosition();
    void ResetLoop(float timeToReset);
    /// Stops the tapping and any wait for the next point.
    void StopLoop();
    Engine::Vec3 GetPositionOnViewport(Engine::Vec3 posToCheck) const;
    bool IsMaxAppear() const { return currentCountAppear >= maxAppear; }
    float TimeBetweenTuto() const { return _timeBetweenTuto; }

    float timeToFadeIn = 1;  // seconds
    float timeToScale = 1;   ///< seconds for each half of a tap
    float maxScale = 1.4f;
    Engine::Vec3 localPositionToMoveWhileLooping{0, 0.5f, 0};
    int maxAppear = 3;
    Engine::Ref<Engine::ParticleSystem> donutParticle;
    float minPercentOnScreenToRotate = 0.1f;  ///< of the view's height
    float angleToRotate = 0.1f;               // degrees
    float _timeBetweenTuto = 5;               // seconds
    int currentCountAppear = 0;
    std::vector<Engine::Vec3> positions;

private:
    static constexpr float kMoveSeconds = 0.7f;

    void OnDestroy() override;
    Engine::Routine WaitBeforeRespawn(float timeToWait);
    void SetRingPlaying(bool playing);

    Engine::RoutineHandle m_wait;
};

}  // namespace starvane_MinigamesTuto
