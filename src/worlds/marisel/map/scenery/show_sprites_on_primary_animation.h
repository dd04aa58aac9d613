#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class SkeletonGraphic;
class SpriteRenderer;
}  // namespace Engine

namespace WX {

class SkeletonAnimationBase;

/// Pictures that come in while a creature performs, fading in or dropping from above, and go again after.
class ShowSpritesOnPrimaryAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ShowSpritesOnPrimaryAnimation>& type);

    enum class AnimType { fadeIn = 0, fromTop = 1 };

    static constexpr float kDropHeight = 15;  ///< local units above their place

    void ShowSprites(Engine::Vec3 position);
    void HideSprites(Engine::Vec3 position);

    Engine::Ref<SkeletonAnimationBase> skeletonAnimation;
    AnimType animType = AnimType::fadeIn;
    float fadeTime = 0.2f;
    float fadeInDelay = 0;
    bool rotate = false;
    float rotationSpeed = 1;  ///< degrees a second
    bool hideAfterTime = false;
    float timeToHide = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Paint(float alpha);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_renderers;
    float m_alpha = 0;
    Engine::Color m_currentColor = Engine::Colors::kWhite;
    bool m_showingSprites = false;
    std::vector<Engine::Vec3> m_startLocalPositions;
    std::vector<Engine::Vec3> m_outsideLocalPositions;
};

/// A splash over the whole screen: a skeleton on the interface that plays once, and then waits five seconds.
class TacheUIAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TacheUIAnimation>& type);

    static constexpr float kPlayingSeconds = 5;

    void PlayTacheAnimation(Engine::Color color);
    void PlayTacheAnimation();
    void AllowLaunchAnimation();

    Engine::Ref<Engine::SkeletonGraphic> skeleton;
    std::string animationName = "eau_screen_on";

private:
    void Start() override;

    bool m_animationPlaying = false;
};

/// Makes a creature's secondary animation splash the screen.
class PlayTacheAnimationOnAnimationStarted : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayTacheAnimationOnAnimationStarted>& type);

    void PlayTacheAnimation(Engine::Vec3 position);

    Engine::Ref<TacheUIAnimation> tacheAnimation;
    bool useColor = false;
    Engine::Color tacheColor = Engine::Colors::kWhite;
    Engine::Ref<SkeletonAnimationBase> skeletonAnimation;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace WX
