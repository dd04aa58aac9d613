#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_types.h"

/// An alien in a crater: it rises, opens its mouth for food of its colour, nods or shakes its head at what it is given,
/// and sinks back when the round is over.
class CratersMinigameAlien : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CratersMinigameAlien>& type);

    static constexpr Engine::Vec3 FLAT_SCALE{1, 0, 1};

    void Init(const CraterMinigameItemData* data, float delay);
    void Rise(float delay);
    Engine::Ref<Engine::TrackEntry> SetAnim(const std::string& name, float delay, bool looping);
    void StartEatAnim();
    void StopEatAnim();
    void PlayWinkAnim();
    void PlayEatAnim(bool success, float delay);
    void Finish(float delay);
    void Disable();
    void PlayRiseSound() { sfxRiseSource.Play(); }
    Engine::Tween ScaleTo(float endScale);
    Engine::Tween Fall();

    bool AllowEat() const { return m_allowEat; }
    CratersMinigameColor Color() const { return m_color; }
    bool IsShown() const { return visuals && visuals->Owner().ActiveSelf(); }

    Engine::Ref<Engine::SkeletonAnimation> visuals;
    Engine::Ref<Engine::ParticleSystem> winParticles;
    float animMoveDuration = 0.5f;  ///< seconds, to rise and to fall
    std::string animIdleName = "idle", animEatName = "eat", animEatIdleName = "eat_idle";
    std::string animSuccessName = "yes", animFailureName = "no", animEndName = "wink";
    SoundString sfxRiseSource, sfxEatSource, sfxDontEatSource;
    Engine::Event<Engine::Ref<CratersMinigameAlien>> OnFinished;
    Engine::Ref<Engine::Transform> animContainer;  ///< by default the visuals' parent

private:
    // The fed alien sinks a little into its crater, in local units and seconds.
    static constexpr float kFedSinkUnits = 0.35f, kFedSinkSeconds = 1, kFedSinkDelay = 2.25f;
    static constexpr float kFinishedAfterEating = 2;  // seconds
    static constexpr float kBounceScale = 1.2f, kBounceSeconds = 0.5f;

    void Wake() override;
    void Queue(const std::string& name, float delay, bool looping, const std::string& oneShot);
    void AnimationState_OnComplete(Engine::TrackEntry& entry);
    void AnimationEatSuccess_OnComplete(Engine::TrackEntry& entry);
    Engine::Routine InvokeOnFinishedAfterTimeAsync(float time);
    Engine::Transform& Container();

    CratersMinigameColor m_color = CratersMinigameColor::None;
    bool m_allowEat = true;
    std::string queuedAnimName;
    float queuedAnimDelay = 0;
    bool queuedAnimLooping = false;
    Engine::Vec3 m_awakeLocalPos{0};
};
