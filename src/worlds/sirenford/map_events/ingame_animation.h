#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

/// A short timed animation that starts or ends a map event; the launcher waits for it.
class IngameAnimation : public Engine::Behaviour {
public:
    Engine::Task<> PlayAsync() { co_await PlayInternalAsync(); }

protected:
    /// One frame, unless a kind of animation says otherwise.
    virtual Engine::Task<> PlayInternalAsync() { co_await Engine::NextFrame(); }
};

/// Makes characters hop: the truck and the event's passer-by, one after the other.
struct Jumpers {
    static void Describe(Engine::Type<Jumpers>& type);

    /// Does not wait for the hops. `first` runs before each hop of the first character, as its effect.
    void Play(Engine::Lifetime owner, const std::function<void(Engine::Sequence&)>& first = {}) const;

    bool jump = false;
    std::vector<Engine::AssetRef<QY::Modular::TransformRefVariable>> jumpers;
    int numberOfJumps = 3;
    float jumpForce = 2.5f;
    float jumpsUnitTime = 0.18f;      ///< seconds
    float delayBetweenJumps = 0.05f;  ///< seconds
};

/// The characters hop, with sounds, an effect and an optional signal; it lasts its start delay and its time.
class BasicJumpAnimationSirenford : public IngameAnimation {
public:
    static void Describe(Engine::Type<BasicJumpAnimationSirenford>& type);

    void PlayParticles();

    float animationTime = 3;           ///< seconds
    float animationStartDelay = 0.5f;  ///< seconds
    Engine::Ref<Engine::VirtualCamera> animationCam;
    Jumpers jumping;
    bool doExtraGameEvent = false;
    Engine::AssetRef<QY::Modular::GameEvent> extraGameEvent;
    float extraGameEventDelay = 0;
    bool playParticles = false;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::AssetRef<QY::Modular::TransformRefVariable> npcParticlesPosition;
    SoundString onStartAnimationSound, playerActionSfx, npcActionSfx;
    float playerSfxDelay = 0, npcSfxDelay = 0;
    float delayBetweenPartsAndJump = 0.05f;

protected:
    Engine::Task<> PlayInternalAsync() override;

private:
    Engine::Routine PlayParticlesThrice();
};

namespace Sirenford {

/// A thought bubble pops up over the passer-by, showing what it needs.
class BubbleStartGameEventAnimationSirenford : public IngameAnimation {
public:
    static void Describe(Engine::Type<BubbleStartGameEventAnimationSirenford>& type);

    Engine::Task<> Close();
    void InvokeCloseAsync() { StartTask(Close()); }

    float animationDelay = 1, bubblePopTime = 0.9f, thoughtPopTime = 0.7f, waitTimeAfterAnim = 1;
    bool autoClose = false;
    float waitBeforeClose = 1, bubbleClosingTime = 0.7f;
    Engine::Ref<Engine::Transform> bubble;
    Engine::Ref<Engine::Transform> thought;
    Engine::Ref<Engine::VirtualCamera> animationCam;
    Jumpers jumping;
    SoundString playerActionSfx, npcActionSfx;
    float playerSfxDelay = 0, npcSfxDelay = 0;

protected:
    Engine::Task<> PlayInternalAsync() override;

private:
    void Start() override;

    Engine::Vec3 m_bubbleUpScale{1};
    Engine::Vec3 m_thoughtUpScale{1};
};

}  // namespace Sirenford

/// An ending that only lets a frame pass.
class BasicEndGameEventAnimationSirenford : public IngameAnimation {};
