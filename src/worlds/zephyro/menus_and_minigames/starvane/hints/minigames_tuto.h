#pragma once

#include <vector>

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
    void Remove();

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

}  // namespace starvane_MinigamesTuto
