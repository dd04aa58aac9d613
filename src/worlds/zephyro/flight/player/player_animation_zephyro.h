/*
 * Keeps the plane's look in two parallel sets, vector and sprite, and lets other code change it,
 * play moods or put on a hat. ApplyGraphics comes first, as it fills the data reference that the
 * hats and the body scale depend on. One-shot moods and hats are each guarded by a private flag
 * that other code can read but not raise.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/flight/player/player_zephyro_data.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// The plane's look: its body, its pilot with the pilot's moods and the propeller, the parts that only some planes
/// have, two bursts and a hat that pops on for a moment.
class PlayerAnimationZephyro : public Engine::Behaviour {
public:
    /// An object shown only while a given plane is on.
    struct SpecificTransforms {
        static void Describe(Engine::Type<SpecificTransforms>& type);

        // Its text is compared with the plane's code; an entry without a plane stays hidden once
        // ApplyGraphics has run.
        Engine::AssetRef<QY::Modular::StringVariable> plane;
        Engine::Ref<Engine::Transform> transform;
    };

    static void Describe(Engine::Type<PlayerAnimationZephyro>& type);

    void ApplyGraphics(Engine::AssetRef<PlayerZephyroData> planeData);
    void ResetBodyScale();
    void PlayIdleAnimation();
    void PlayIdleAnimationNoFan();
    // The happy, laugh and wink moods share PlayOnce, so one of them is ignored while another
    // still plays.
    void PlayHappyAnimation() { PlayOnce(happyAnimName); }
    void PlayLaughAnimation() { PlayOnce(laughtAnimName); }
    void PlayWinkAnimation() { PlayOnce(winkAnimName); }
    void PlaySurprisedLoopAnimation();
    // Lifts the guard without stopping the animation, so the next one-shot may replace one that is
    // still playing.
    void SetPlayingSpecialAnimationToFalse() { m_playingSpecialAnimation = false; }
    void PlayUnequipToolSound() { unequipToolSound.Play(); }
    void PlayEnteredEventParticles();
    void PlayHeartExplosionParticles(float delay);
    void EquipHat(Engine::AssetRef<Engine::Sprite> hat);
    void EquipSpriteHat(Engine::AssetRef<Engine::Sprite> hat);

    bool PlayingSpecialAnimation() const { return m_playingSpecialAnimation; }
    bool HatEquipped() const { return m_hatEquipped; }

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    // Has to suit the data: when true, a plane that has only SpriteAnimation gets no new body
    // picture.
    bool useSVGOld = true;
    Engine::Ref<Engine::VectorRenderer> bodyRenderer;
    Engine::Ref<Engine::VectorRenderer> hatRenderer;
    Engine::Ref<Engine::SpriteRenderer> bodySpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> hatSpriteRenderer;
    Engine::Ref<Engine::ParticleSystem> enteredEventParticles;
    Engine::Ref<Engine::ParticleSystem> heartExplosionParticles;
    std::vector<SpecificTransforms> specificTransforms;
    std::string idleAnimName = "idle";
    std::string happyAnimName = "happy";
    std::string laughtAnimName = "laught";
    std::string surprisedAnimName = "surprised";
    std::string winkAnimName = "wink";
    std::string idleWithoutFanName = "idle_no_fan";
    SoundString unequipToolSound;
    // Counts the time at full size, between the growing and the shrinking.
    float timeToHaveHat = 3;  ///< seconds
    // ApplyGraphics sets the one that useSVGOld selects, to null if the plane lacks that data.
    // ResetBodyScale may write to the object behind it.
    Engine::AssetRef<PlayerAnimationData> CurrentAnimationData;
    Engine::AssetRef<PlayerAnimationSpriteData> CurrentSpriteAnimationData;

private:
    void PlayOnce(const std::string& animation);
    void PutOnHat(Engine::Ref<Engine::Transform> hat, Engine::Vec2 place, float scale, float angle);
    bool HasPropeller() const;

    bool m_playingSpecialAnimation = false;
    bool m_hatEquipped = false;
    Engine::Tween m_hatSequence;
};

}  // namespace ZEPHYRO
