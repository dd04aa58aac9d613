#pragma once

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "components/backgrounds/sky_gradient.h"
#include "engine/render/sprite_renderer.h"

/// The sky behind the carousel, which turns from day with its clouds to night with its stars, and the city below it.
class KVSelectionMenuBackgroundAnimator : public Engine::Behaviour {
public:
    struct SkyColors {
        static void Describe(Engine::Type<SkyColors>& type);

        Engine::Color topColor, middleColor, bottomColor;
    };

    static void Describe(Engine::Type<KVSelectionMenuBackgroundAnimator>& type);

    void MoveToGround() { MoveToHeight(targetYGround, toGroundDelay); }
    void MoveToSky() { MoveToHeight(targetYSky, toSkyDelay); }
    /// Gives the sky its present colours at once.
    void TestColor();
    /// Fades everything to the present colour set.
    void DOSwitchSkyAnimation();

    Engine::Tween TweenClouds(float targetAlpha, float fadeTime);
    Engine::Tween TweenStars(float targetAlpha);
    Engine::Tween TweenBackgroundYPosition(bool toDayPosition);
    Engine::Tween TweenBackgroundColor(bool toDay);

    bool doSwitchDayNightAnimation = false;
    float crossfadeTime = 1;  ///< seconds, as are the other times
    float waitingTime = 5;
    Engine::Ref<SkyGradient> sky;      ///< none: its own
    std::vector<SkyColors> skyColors;  ///< the first is day, the others night
    Engine::Ref<Engine::SceneObject> cloudsParent, starsParent;
    float cloudsTargetAlpha = 0.7f;
    float starsTargetAlpha = 1;

    // The city.
    Engine::Ref<Engine::SpriteRenderer> backgroundRend;
    Engine::Ref<ScaleAndPlaceInScreenSpace> backgroundPlacer;
    bool tweenBackgroundPosition = false;
    Engine::Ref<ScaleAndPlaceInScreenSpace> cityDayPosition, cityNightPosition;  ///< only their values are read
    Engine::Color cityDayColor, cityNightColor;
    std::vector<Engine::Ref<ScaleAndPlaceInScreenSpace>> otherPlacers;  ///< placed once, at the start

    float switchGroundSkyAnimationTime = 1.3f;
    float targetYGround = 7.2f, targetYSky = 0;  ///< world units
    float toSkyDelay = 0.5f, toGroundDelay = 0.5f;

private:
    using Renderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

    void Start() override;
    void BeginWithDay();
    Engine::Routine PlaceAndCycle();
    void MoveToHeight(float y, float delay);
    bool SlidesCity() const { return tweenBackgroundPosition && backgroundPlacer; }

    size_t m_currentIndex = 0;
    Renderers m_starRends, m_cloudRends;
};
