/*
 * Runs an interactive sun: while updating, it swings the face and turns three rings, and on
 * request it takes on another colour set. OnCreated applies a first set at once. A tweened
 * ChangeColors also plays sound, particles and halo, and sends the map's sky, space and clouds to
 * the set's colours and back. m_allowed is the lock around this: a tweened change clears it, a
 * delayed SetAllowed restores it, and ChangeColors returns early while it is false.
 */
#include "worlds/zephyro/flight/ambient/zephyro_sun_map_event.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/flight_map/map_zephyro_controller.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kWobble = 10;  // degrees either way
constexpr float kWobbleSeconds = 4;
constexpr float kHaloTurn = 15;

void Recolour(const Ref<SpriteRenderer>& renderer, Color color, float seconds) {
    if (!renderer) return;
    if (seconds <= 0) {
        renderer->color = color;
    } else {
        Tweens::Tint(renderer, color, seconds);
    }
}

}  // namespace

void ZephyroSunMapEvent::SunColors::Describe(Type<SunColors>& type) {
    type.Field("faceColor", &SunColors::faceColor);
    type.Field("circleColor", &SunColors::circleColor);
    type.Field("darkestColor", &SunColors::darkestColor);
    type.Field("middleColor", &SunColors::middleColor);
    type.Field("shiniestColor", &SunColors::shiniestColor);
    type.Field("skyColor", &SunColors::skyColor);
    type.Field("spaceColor", &SunColors::spaceColor);
    type.Field("cloudsColor", &SunColors::cloudsColor);
}

void ZephyroSunMapEvent::Describe(Type<ZephyroSunMapEvent>& type) {
    using Self = ZephyroSunMapEvent;
    type.Base<UpdaterOnDistanceBehaviour>();
    // The one reference OnStartUpdating uses without a null check; the other renderers may be left
    // unset.
    type.Field("faceRenderer", &Self::faceRenderer).Required();
    type.Field("circleRenderer", &Self::circleRenderer);
    type.Field("darkestColor", &Self::darkestColor);
    type.Field("middleColor", &Self::middleColor);
    type.Field("shiniestColor", &Self::shiniestColor);
    type.Field("haloSpriteRend", &Self::haloSpriteRend);
    type.Field("particles", &Self::particles);
    type.Field("animationSound", &Self::animationSound);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("haloAlpha", &Self::haloAlpha);
    type.Field("sunColors", &Self::sunColors);
    type.Operation("ChangeColors", &Self::ChangeColors);
    type.Operation("ChangeColorsNoTween", &Self::ChangeColorsNoTween);
    type.Operation("SetAllowed", &Self::SetAllowed);
}
ENGINE_REGISTER(ZephyroSunMapEvent);

void ZephyroSunMapEvent::OnCreated() {
    if (haloSpriteRend) haloSpriteRend->color.a = 0;
    if (sunColors.empty()) return;
    // ChangeColors rejects the set held in m_lastSelectedColor whenever the list has a different
    // one, so with A and B, drawing A here opens the sun in B. A single set is kept and applied.
    m_selectedColor = m_lastSelectedColor = Random::Pick(sunColors);
    m_hasSelection = true;
    ChangeColors(false);
}

void ZephyroSunMapEvent::OnStartUpdating() {
    m_allowed = true;
    m_faceTween.Kill();
    // The tween below is relative, so the angle must be put back first: from -10 it turns by 20
    // and ends at 10. Starting from where the last swing was killed would shift the whole range.
    faceRenderer->GetTransform().SetLocalEulerAngles({0, 0, -kWobble});
    m_faceTween = Tweens::RotateBy(faceRenderer, 2 * kWobble, kWobbleSeconds).Easing(Ease::InOutSine).PingPong();
    // The number is a speed in degrees per second, so a full turn takes about 21 seconds at 17, 30
    // at 12 and 45 at 8.
    if (shiniestColor) TweenRotation360(shiniestColor->GetTransform(), true, 17);
    if (middleColor) TweenRotation360(middleColor->GetTransform(), false, 12);
    if (darkestColor) TweenRotation360(darkestColor->GetTransform(), true, 8);
}

void ZephyroSunMapEvent::OnEndedUpdating() {
    m_faceTween.Kill();
    // The ring turns repeat forever and their handles are not kept, so they are stopped through
    // the transforms they were started on.
    for (const auto& ring : {darkestColor, middleColor, shiniestColor})
        if (ring) Tweens::Kill(ring->GetTransform());
}

Tween ZephyroSunMapEvent::TweenRotation360(Ref<Transform> transformToTween, bool forward, float speed) {
    return Tweens::RotateBy(transformToTween, forward ? 360.f : -360.f, speed)
        .BySpeed()
        .Easing(Ease::Linear)
        .Loops(kForever);
}

void ZephyroSunMapEvent::ChangeColors(bool tween) {
    if (!m_allowed) return;
    // With one set the sun keeps it; with none there is nothing to change to.
    if (sunColors.empty()) return;
    if (!m_hasSelection) {
        m_selectedColor = sunColors.front();
        m_hasSelection = true;
    }
    // Sets are compared by value, and this check guarantees that the loop can end: with A, A, B
    // after A it draws until B comes up, but with A, A it is skipped, as no draw could differ.
    if (std::ranges::any_of(sunColors, [this](const SunColors& set) { return !(set == m_lastSelectedColor); })) {
        do {
            m_selectedColor = Random::Pick(sunColors);
        } while (m_selectedColor == m_lastSelectedColor);
    }
    const SunColors& set = m_selectedColor;
    const float seconds = tween ? tweenTime : 0;
    Recolour(faceRenderer, set.faceColor, seconds);
    Recolour(circleRenderer, set.circleColor, seconds);
    Recolour(darkestColor, set.darkestColor, seconds);
    Recolour(middleColor, set.middleColor, seconds);
    Recolour(shiniestColor, set.shiniestColor, seconds);
    if (tween) {
        m_allowed = false;
        animationSound.Play();
        if (const auto map = MapZephyroController::Instance()) {
            map->TweenSkyColors(set.spaceColor, set.skyColor, set.skyColor, tweenTime, [this] {
                if (const auto back = MapZephyroController::Instance()) back->TweenSkyColorsToDefault(tweenTime);
            });
            map->TweenSpaceColors(set.skyColor, set.spaceColor, tweenTime, [this] {
                if (const auto back = MapZephyroController::Instance()) back->TweenSpaceColorsToDefault(tweenTime);
            });
            for (const auto& group : map->cloudControllers()) {
                if (!group) continue;
                group->TweenColors(set.cloudsColor, tweenTime, 0, [this, group] {
                    if (group) group->TweenColorsToDefault(tweenTime, 0);
                });
            }
            // Two legs, out and back: with tweenTime 1 the sky reaches the new colours after 1
            // second and its defaults after 2, when this timer lifts the lock.
            CallAfter(2 * tweenTime, [this] { SetAllowed(); });
        } else {
            CallAfter(tweenTime, [this] { SetAllowed(); });
        }
        if (particles) {
            particles->startColor = set.faceColor;
            particles->Play();
        }
        if (haloSpriteRend) {
            // Two half-length loops fade up and back down within one tweenTime, returning to the
            // alpha of 0 set in OnCreated.
            Tweens::Fade(haloSpriteRend, haloAlpha, tweenTime / 2).Loops(2, Loop::Yoyo);
            Tweens::RotateBy(haloSpriteRend, kHaloTurn, tweenTime).Easing(Ease::Linear);
        }
    }
    m_lastSelectedColor = m_selectedColor;
}

}  // namespace ZEPHYRO
