/*
 * Places the backdrop on the screen and then, if asked to, cycles it through the sky colour sets.
 * Start sets up the day look and launches a routine that waits, advances m_currentIndex and calls
 * DOSwitchSkyAnimation, which starts the fades of sky, clouds, stars and city together. The index
 * is the only record of the time of day: 0 is day, and whatever else it holds is night. Moving the
 * whole object between ground and sky is separate from this cycle.
 */
#include "hub/backdrop/kv_selection_menu_background_animator.h"

#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace {

using Self = KVSelectionMenuBackgroundAnimator;

constexpr float kCloudsLeaveShare = 0.8f;  ///< of the crossfade
constexpr float kCloudsReturnDelaySeconds = 0.2f;

}  // namespace

void Self::SkyColors::Describe(Type<SkyColors>& type) {
    type.Field("topColor", &SkyColors::topColor);
    type.Field("middleColor", &SkyColors::middleColor);
    type.Field("bottomColor", &SkyColors::bottomColor);
}

void Self::Describe(Type<Self>& type) {
    type.Field("doSwitchDayNightAnimation", &Self::doSwitchDayNightAnimation);
    type.Field("crossfadeTime", &Self::crossfadeTime);
    type.Field("waitingTime", &Self::waitingTime);
    type.Field("sky", &Self::sky);
    type.Field("skyColors", &Self::skyColors);
    type.Field("cloudsParent", &Self::cloudsParent);
    type.Field("starsParent", &Self::starsParent);
    type.Field("cloudsTargetAlpha", &Self::cloudsTargetAlpha);
    type.Field("starsTargetAlpha", &Self::starsTargetAlpha);
    type.Field("backgroundRend", &Self::backgroundRend);
    type.Field("backgroundPlacer", &Self::backgroundPlacer);
    type.Field("tweenBackgroundPosition", &Self::tweenBackgroundPosition);
    type.Field("cityDayPosition", &Self::cityDayPosition);
    type.Field("cityNightPosition", &Self::cityNightPosition);
    type.Field("cityDayColor", &Self::cityDayColor);
    type.Field("cityNightColor", &Self::cityNightColor);
    type.Field("otherPlacers", &Self::otherPlacers);
    type.Field("switchGroundSkyAnimationTime", &Self::switchGroundSkyAnimationTime);
    type.Field("targetYGround", &Self::targetYGround);
    type.Field("targetYSky", &Self::targetYSky);
    type.Field("toSkyDelay", &Self::toSkyDelay);
    type.Field("toGroundDelay", &Self::toGroundDelay);
    type.Operation("MoveToGround", &Self::MoveToGround);
    type.Operation("MoveToSky", &Self::MoveToSky);
    // The cycle takes the index modulo the number of colour sets, so an empty list would mean a
    // division by zero.
    type.Check([](const Self& self, Checker& checker) {
        if (self.doSwitchDayNightAnimation && self.skyColors.empty()) checker.Fail("day and night need skyColors");
    });
}
ENGINE_REGISTER(KVSelectionMenuBackgroundAnimator);

void Self::Start() {
    if (doSwitchDayNightAnimation) BeginWithDay();
    StartTask(PlaceAndCycle());
}

void Self::BeginWithDay() {
    // Inactive renderers are collected too, so they get the same colours as the visible ones. The
    // lists are filled only here; objects added under the parents later don't fade.
    if (starsParent) m_starRends = starsParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (cloudsParent) m_cloudRends = cloudsParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    if (!sky) sky = GetComponent<SkyGradient>();
    TestColor();
    // All clouds start from one colour and all stars from one alpha, because the fades later take
    // their start value from the first renderer alone.
    for (const auto& cloud : m_cloudRends) cloud->color = {1, 1, 1, cloudsTargetAlpha};
    for (const auto& star : m_starRends) star->color.a = 0;
    // With tweenBackgroundPosition on and a placer set, both city positions must be set too: the
    // day one is read here, and either one by the later slides.
    if (SlidesCity()) backgroundPlacer->CopyFrom(*cityDayPosition, false, /*copyPlace=*/true, false);
    if (backgroundRend) backgroundRend->color = cityDayColor;
}

Routine Self::PlaceAndCycle() {
    co_await NextFrame{};
    co_await NextFrame{};
    QY::Functions::ScreenInfo::Calculate();
    co_await NextFrame{};
    // Called without a null check, so otherPlacers must not hold empty entries, while
    // backgroundPlacer may be none.
    const auto place = [](const Ref<ScaleAndPlaceInScreenSpace>& placer) {
        placer->UpdateScale();
        placer->UpdatePosition();
    };
    if (backgroundPlacer) place(backgroundPlacer);
    std::ranges::for_each(otherPlacers, place);

    // The flag is read again only after a full round. Switching it off during the wait still lets
    // one more crossfade run, and switching it on after the loop has ended doesn't restart the
    // cycle. With the default times a round takes 5 + 1 = 6 seconds.
    while (doSwitchDayNightAnimation) {
        co_await Seconds(waitingTime);
        // Advanced before the fade, which reads the new index. Three colour sets give 0, 1, 2, 0:
        // day, two nights, then day again.
        m_currentIndex = (m_currentIndex + 1) % skyColors.size();
        DOSwitchSkyAnimation();
        co_await Seconds(crossfadeTime);
    }
}

void Self::TestColor() {
    if (!sky || skyColors.empty()) return;
    const SkyColors& colors = skyColors[m_currentIndex];
    sky->SetColors(colors.topColor, colors.middleColor, colors.bottomColor);
}

void Self::DOSwitchSkyAnimation() {
    const bool isDay = m_currentIndex == 0;
    if (sky) {
        const SkyColors& colors = skyColors[m_currentIndex];
        sky->TweenColors(colors.topColor, colors.middleColor, colors.bottomColor, crossfadeTime)
            .Easing(Ease::InOutSine);
    }
    // Clouds leave faster than the sky changes and come back late. With a crossfade of 1 second
    // they are gone after 0.8, but return from 0.2 to 1.2, so they finish after the sky, during
    // the next wait.
    if (isDay) {
        TweenClouds(cloudsTargetAlpha, crossfadeTime).Delay(kCloudsReturnDelaySeconds);
    } else {
        TweenClouds(0, kCloudsLeaveShare * crossfadeTime);
    }
    TweenStars(isDay ? 0 : starsTargetAlpha);
    if (SlidesCity()) TweenBackgroundYPosition(isDay);
    if (backgroundRend) TweenBackgroundColor(isDay);
}

Tween Self::TweenClouds(float targetAlpha, float fadeTime) {
    if (m_cloudRends.empty()) return {};
    const auto paint = [this](Color color) {
        for (const auto& cloud : m_cloudRends) cloud->color = color;
    };
    // One tween drives all the clouds. It starts from the first one's present colour and writes
    // the whole colour, so any separate tints are replaced.
    return Tweens::Between(this, m_cloudRends[0]->color, {1, 1, 1, targetAlpha}, fadeTime, paint)
        .Easing(Ease::InOutSine);
}

Tween Self::TweenStars(float targetAlpha) {
    if (m_starRends.empty()) return {};
    const auto fade = [this](float alpha) {
        // Only the alpha is written, so each star keeps its own tint.
        for (const auto& star : m_starRends) star->color.a = alpha;
    };
    return Tweens::Between(this, m_starRends[0]->color.a, targetAlpha, crossfadeTime, fade).Easing(Ease::InOutSine);
}

Tween Self::TweenBackgroundYPosition(bool toDayPosition) {
    const float target = (toDayPosition ? cityDayPosition : cityNightPosition)->GetYPosition();
    const auto move = [this](float y) { backgroundPlacer->SetYPosition(y); };
    return Tweens::Between(this, backgroundPlacer->GetYPosition(), target, crossfadeTime, move).Easing(Ease::InOutSine);
}

Tween Self::TweenBackgroundColor(bool toDay) {
    return Tweens::Tint(backgroundRend, toDay ? cityDayColor : cityNightColor, crossfadeTime).Easing(Ease::InOutSine);
}

void Self::MoveToHeight(float y, float delay) {
    // Moves this component's own object, and with it its children. With the default values the
    // move to the ground ends 0.5 + 1.3 = 1.8 seconds after the call.
    Tweens::MoveY(GetTransform(), y, switchGroundSkyAnimationTime).Easing(Ease::InOutSine).Delay(delay);
}
