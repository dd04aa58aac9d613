#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/terrain/terrain_block.h"

namespace VBAMBREL {

/// The living things of a picture: they idle, answer a touch near them, and celebrate a finished letter.
class AmbrelEnvironmentPropsSettings : public Engine::Behaviour {
public:
    /// An animated character among the props.
    struct SkeletonEnvironmentElement {
        static void Describe(Engine::Type<SkeletonEnvironmentElement>& type);

        void PlayIdleAnimationLoop();
        void PlayTouchAnimation();
        void PlayEndingAnimation();
        void SetNotPlayingAnimation() { m_playingAnimation = false; }

        Engine::Ref<Engine::SkeletonAnimation> skeleton;
        std::string idleLoopAnimation, touchAnimation, touchSound;
        std::string endingAnimation, endingSound;
        std::string afterEndingLoopAnimation, afterEndingSound;
        bool m_playingAnimation = false;
    };

    /// A flat picture among the props, moved by tweens.
    struct SpriteEnvironmentElement {
        enum class AnimationType { none, jump, rotate360, scale, shake, rotate, jumpAndRotate360, playParticles };

        static void Describe(Engine::Type<SpriteEnvironmentElement>& type);

        void PlayTouchAnimation();
        void PlayEndingAnimation();
        void PlayAnimation(AnimationType animation, float value, float time, bool loop);
        void SetNotPlayingAnimation() { m_playingAnimation = false; }
        /// What moves and what a touch is measured from: the sprite's transform when there is one.
        Engine::Ref<Engine::Transform> Target() const;

        Engine::Ref<Engine::Transform> transform;
        Engine::Ref<Engine::SpriteRenderer> spriteRend;
        AnimationType touchAnimation = AnimationType::none;
        float touchAnimationValue = 1;
        float touchAnimationTime = 0.75f;  ///< seconds
        std::string touchAnimationSound;
        AnimationType endingAnimation = AnimationType::none;
        float endingAnimationValue = 1;
        float endingAnimationTime = 0.75f;  ///< seconds
        bool loopEndingAnimation = true;
        Engine::Ref<Engine::ParticleSystem> particles;
        bool m_playingAnimation = false;
        Engine::Lifetime owner;
    };

    static void Describe(Engine::Type<AmbrelEnvironmentPropsSettings>& type);

    void PlayIdleLoopAnimations();
    void PlayEndingAnimations();
    void PlayTouchAnimationOnObjectTouched(Engine::Vec3 touchWorldPos);

    float touchMinDistance = 3;  ///< world units
    std::vector<SkeletonEnvironmentElement> skeletonAnimations;
    std::vector<SpriteEnvironmentElement> spriteAnimations;
    Engine::Ref<Engine::TerrainBlock> terrain;
    Engine::Ref<Engine::TerrainBlock> secondaryTerrain;

private:
    void Wake() override;
    void Start() override { InitTerrain(); }
    void OnDestroy() override;
    void InitTerrain();
};

}  // namespace VBAMBREL
