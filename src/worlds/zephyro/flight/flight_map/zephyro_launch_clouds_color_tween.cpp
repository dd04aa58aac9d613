/*
 * Switches a shower on and off over the current map: it starts a rain loop and sends the cloud
 * groups, and optionally the sky and ground, to set colours, then takes them all back. The cloud
 * groups and the colour changes are reached through the MapZephyroController singleton, and
 * without one both operations do nothing. A launched flag pairs the two calls, so a repeated
 * launch or a return without a launch is ignored.
 */
#include "worlds/zephyro/flight/flight_map/zephyro_launch_clouds_color_tween.h"

#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/flight_map/map_zephyro_controller.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kRainStartGlide = 0.5f;

// An empty list gives white, and an index past the end gives the first colour: with two colours,
// groups 0 to 3 get entries 0, 1, 0 and 0.
Color Entry(const std::vector<Color>& colors, size_t index) {
    if (colors.empty()) return Color(1, 1, 1, 1);
    return index < colors.size() ? colors[index] : colors.front();
}

}  // namespace

void ZephyroLaunchCloudsColorTween::Describe(Type<ZephyroLaunchCloudsColorTween>& type) {
    using Self = ZephyroLaunchCloudsColorTween;
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("dontLaunchIfInEventZone", &Self::dontLaunchIfInEventZone);
    type.Field("playerIsInPrimaryEventZone", &Self::playerIsInPrimaryEventZone);
    type.Field("rainLoopSound", &Self::rainLoopSound);
    type.Field("rainSoundSmoothTimeStartEnd", &Self::rainSoundSmoothTimeStartEnd);
    type.Field("topColors", &Self::topColors);
    type.Field("bottomColors", &Self::bottomColors);
    type.Field("tweenSkyColors", &Self::tweenSkyColors);
    type.Field("topSkyColor", &Self::topSkyColor);
    type.Field("centerSkyColor", &Self::centerSkyColor);
    type.Field("bottomSkyColor", &Self::bottomSkyColor);
    type.Field("tweenGroundColors", &Self::tweenGroundColors);
    type.Field("topGroundColor", &Self::topGroundColor);
    type.Field("bottomGroundColor", &Self::bottomGroundColor);
    type.Operation("LaunchColorTween", &Self::LaunchColorTween);
    type.Operation("LaunchColorTweenToDefaultColors", &Self::LaunchColorTweenToDefaultColors);
}
ENGINE_REGISTER(ZephyroLaunchCloudsColorTween);

void ZephyroLaunchCloudsColorTween::LaunchColorTween() {
    const auto map = MapZephyroController::Instance();
    if (!map || m_launched) return;
    // Returns before the flag is set, so a later call can still launch and a return call in the
    // meantime changes nothing.
    if (dontLaunchIfInEventZone && playerIsInPrimaryEventZone && playerIsInPrimaryEventZone->IsTrue()) return;
    m_launched = true;
    m_loopSound = rainLoopSound.PlayAsLoopSound(0, 1, kRainStartGlide, true);
    // The loop starts at 0 and is then led to 1 over the x seconds, so the rain swells in.
    if (m_loopSound) m_loopSound->SetTargetValues(1, 1, rainSoundSmoothTimeStartEnd.x);

    const auto& groups = map->cloudControllers();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        Color top = Entry(topColors, i);
        Color bottom = Entry(bottomColors, i);
        // Foreground clouds take only the tint from the lists. Their alpha comes from the first
        // stop of their own gradient: a stop with alpha 0.4 gives 0.4 at top and bottom.
        if (groups[i]->isForegroundClouds) {
            const auto& stops = groups[i]->gradient.Stops();
            const float alpha = stops.empty() ? 1.f : stops.front().color.a;
            top.a = bottom.a = alpha;
        }
        groups[i]->TweenColors(top, bottom, tweenTime, 0);
    }
    if (tweenSkyColors) map->TweenSkyColors(topSkyColor, centerSkyColor, bottomSkyColor, tweenTime);
    if (tweenGroundColors) map->TweenGroundColors(topGroundColor, bottomGroundColor, tweenTime);
}

void ZephyroLaunchCloudsColorTween::LaunchColorTweenToDefaultColors() {
    const auto map = MapZephyroController::Instance();
    if (!map || !m_launched) return;
    // Cleared so that the next LaunchColorTween is accepted.
    m_launched = false;
    if (m_loopSound) QY::SoundManager::StopLoopSound(m_loopSound, true, rainSoundSmoothTimeStartEnd.y);
    // The handle is dropped once the fade-out over y seconds is requested, and the next launch
    // stores a new one.
    m_loopSound = {};
    for (const auto& group : map->cloudControllers())
        if (group) group->TweenColorsToDefault(tweenTime, 0);
    // Only what the launch was set to change is sent back, so a sky or ground mood set elsewhere
    // is left alone.
    if (tweenSkyColors) map->TweenSkyColorsToDefault(tweenTime);
    if (tweenGroundColors) map->TweenGroundColorsToDefault(tweenTime);
}

}  // namespace ZEPHYRO
