/*
 * Runs small ambient effects: a star flying along a curve, a sprite tinting to black and back, and
 * groups of particle systems started or stopped together. Data reaches them through the names
 * bound in each Describe. The star takes a flag in Play and gives it back when the flight
 * completes, so calls in between are ignored, while the sprite drops its running tint for the
 * newest request. ParticlesPlayer also publishes its systems' durations at Start, and ZephyroGrid
 * only binds settings.
 */
#include "worlds/zephyro/flight/ambient/ambient_effects.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kShrinkSeconds = 0.33f;
// Seconds before the end of the flight at which the shrink begins. It is less than kShrinkSeconds,
// so the star is still shrinking when it reaches the end of the curve.
constexpr float kShrinkBeforeEnd = 0.15f;
constexpr float kRegrowDelay = 0.34f;
constexpr float kDarkenSeconds = 0.5f;

}  // namespace

// The falling star -----------------------------------------------------------------------------------------------

void ZephyroFallingStar::Describe(Type<ZephyroFallingStar>& type) {
    using Self = ZephyroFallingStar;
    type.Field("scaler", &Self::scaler);
    type.Field("followBezier", &Self::followBezier).Required();
    type.Field("particles", &Self::particles);
    type.Field("trailRend", &Self::trailRend);
    type.Field("tweenDuration", &Self::tweenDuration);
    type.Field("soundToPlay", &Self::soundToPlay);
    type.Field("soundDelay", &Self::soundDelay);
    type.Field("pitch", &Self::pitch);
    type.Operation("Play", &Self::Play);
}
ENGINE_REGISTER(ZephyroFallingStar);

void ZephyroFallingStar::Wake() {
    m_allowed = true;
    ClearEffects();
}

// Shared by Wake, OnDisable and the end of a flight, so it must work in whatever state the effects
// are. The trail and the particles are both optional.
void ZephyroFallingStar::ClearEffects() {
    if (trailRend) {
        trailRend->Clear();
        trailRend->SetEnabled(false);
    }
    if (particles) particles->Stop();
}

// Starts one flight and returns at once; the tweens carry it on. A call during a flight is
// dropped, not queued.
void ZephyroFallingStar::Play() {
    if (!m_allowed) return;
    m_allowed = false;
    if (trailRend) {
        trailRend->SetEnabled(true);
        // Drops points left from the last flight, so that no streak joins the old position to the
        // new start.
        trailRend->Clear();
    }
    if (particles) particles->Play();
    if (soundDelay <= 0) {
        soundToPlay.Play()->SetPitch(pitch);
    } else {
        soundToPlay.Play(soundDelay);
    }
    const auto follower = followBezier;
    // The curve position runs from 0, its start, to 1, its end. It is set here so that the star is
    // at the start before the tween's first step.
    follower->position = 0;
    Sequence flight =
        Tweens::NewSequence(this).Append(Tweens::Between(follower, 0.f, 1.f, tweenDuration, [follower](float t) {
                                             follower->position = t;
                                         }).Easing(Ease::Linear));
    // With the default tweenDuration of 1.5 the shrink starts at 1.35 s and ends at 1.68 s, 0.18 s
    // after the star has reached the end of the curve. The max keeps the start from going negative
    // for flights shorter than 0.15 s.
    if (scaler)
        flight.Insert(std::max(0.f, tweenDuration - kShrinkBeforeEnd),
                      Tweens::Scale(scaler, 0, kShrinkSeconds).Easing(Ease::InSine));
    flight.OnComplete(this, [this] {
        m_allowed = true;
        if (particles) particles->Stop();
        if (trailRend) trailRend->SetEnabled(false);
        // The star goes back to the curve's start while its scaler is at 0, and only then grows
        // again there. The trail is switched off first, so it does not draw the jump.
        if (followBezier) followBezier->position = 0;
        // Without a scaler there is nothing to regrow, so the cleanup comes at once instead of
        // after the 0.34 s delay and the 0.33 s growth.
        if (!scaler) return ClearEffects();
        Tweens::Scale(scaler, 1, kShrinkSeconds).Delay(kRegrowDelay).Easing(Ease::OutCirc).OnComplete(this, [this] {
            ClearEffects();
        });
    });
}

// The darkening sprite -------------------------------------------------------------------------------------------

void ZephyroFakeMetaballChangeColor::Describe(Type<ZephyroFakeMetaballChangeColor>& type) {
    type.Operation("TweenToBlack", &ZephyroFakeMetaballChangeColor::TweenToBlack);
    type.Operation("TweenToOriginalColor", &ZephyroFakeMetaballChangeColor::TweenToOriginalColor);
}
ENGINE_REGISTER(ZephyroFakeMetaballChangeColor);

void ZephyroFakeMetaballChangeColor::Start() {
    m_spriteRend = GetComponent<SpriteRenderer>();
    // The colour to return to is the one at Start; a colour given to the sprite later is not
    // remembered.
    if (m_spriteRend) m_startColor = m_spriteRend->color;
}

void ZephyroFakeMetaballChangeColor::TweenToBlack() {
    if (!m_spriteRend) return;
    // Ends a tint still running, which would otherwise write the same colour as the new one. The
    // new tint sets out from whatever shade was reached and still takes the full half second.
    Tweens::Kill(m_spriteRend);
    Tweens::Tint(m_spriteRend, Color(0, 0, 0, 1), kDarkenSeconds);
}

void ZephyroFakeMetaballChangeColor::TweenToOriginalColor() {
    if (!m_spriteRend) return;
    Tweens::Kill(m_spriteRend);
    Tweens::Tint(m_spriteRend, m_startColor, kDarkenSeconds);
}

// The volcano ----------------------------------------------------------------------------------------------------

namespace ZEPHYRO {

void VulcanoEruptionPlayParticles::Describe(Type<VulcanoEruptionPlayParticles>& type) {
    type.Field("blockParticlesIf", &VulcanoEruptionPlayParticles::blockParticlesIf);
    type.Field("particlesToPlay", &VulcanoEruptionPlayParticles::particlesToPlay);
    type.Operation("PlayParticles", &VulcanoEruptionPlayParticles::PlayParticles);
    type.Operation("StopParticles", &VulcanoEruptionPlayParticles::StopParticles);
}
ENGINE_REGISTER(VulcanoEruptionPlayParticles);

void VulcanoEruptionPlayParticles::StopParticles() {
    for (const auto& system : particlesToPlay)
        if (system) system->Stop();
}

// The flag is read only at the moment of the call: raising it later does not stop systems that
// already play, which takes StopParticles. With no flag assigned nothing is held back.
void VulcanoEruptionPlayParticles::PlayParticles() {
    if (blockParticlesIf && blockParticlesIf->IsTrue()) return;
    for (const auto& system : particlesToPlay)
        if (system) system->Play();
}

}  // namespace ZEPHYRO

// The particle player --------------------------------------------------------------------------------------------

void ParticlesPlayer::Describe(Type<ParticlesPlayer>& type) {
    type.Field("durations", &ParticlesPlayer::durations);
    type.Field("objects", &ParticlesPlayer::objects);
    type.Operation("Play", &ParticlesPlayer::Play);
    // Durations and objects are paired by index. Spare durations pass the check and are left
    // unwritten.
    type.Check([](const ParticlesPlayer& self, Checker& checker) {
        if (self.durations.size() < self.objects.size()) checker.Fail("each particle system needs a duration to write");
    });
}
ENGINE_REGISTER(ParticlesPlayer);

void ParticlesPlayer::Start() {
    // Stops at the shorter list: with three systems and two durations, the first two are written
    // and the third system is passed over. An empty slot on either side skips just its own pair.
    for (size_t i = 0; i < objects.size() && i < durations.size(); ++i)
        if (objects[i] && durations[i]) durations[i]->SetRuntimeValue(objects[i]->duration);
}

void ParticlesPlayer::Play() {
    for (const auto& system : objects)
        if (system) system->Play();
}

// The editor's grid ----------------------------------------------------------------------------------------------

void ZephyroGrid::Describe(Type<ZephyroGrid>& type) {
    using Self = ZephyroGrid;
    // These bindings are all the code the grid has here; it adds no step to the running game.
    type.Field("showHorizontal", &Self::showHorizontal);
    type.Field("numberOfFloors", &Self::numberOfFloors);
    type.Field("heightSpace", &Self::heightSpace);
    type.Field("horizontalColor", &Self::horizontalColor);
    type.Field("showVertical", &Self::showVertical);
    type.Field("verticalColor", &Self::verticalColor);
    type.Field("widthSpace", &Self::widthSpace);
    type.Field("showPlayer", &Self::showPlayer);
    type.Field("playerMinMaxColor", &Self::playerMinMaxColor);
    type.Field("playerMinMaxPosition", &Self::playerMinMaxPosition);
    type.Field("usePlayerModularVariables", &Self::usePlayerModularVariables);
    type.Field("playerMinPos", &Self::playerMinPos);
    type.Field("playerMaxPos", &Self::playerMaxPos);
    type.Field("showCam", &Self::showCam);
    type.Field("camMinMaxColor", &Self::camMinMaxColor);
    type.Field("camMinMaxPosition", &Self::camMinMaxPosition);
    type.Field("useCamModularVariables", &Self::useCamModularVariables);
    type.Field("camMinPos", &Self::camMinPos);
    type.Field("camMaxPos", &Self::camMaxPos);
}
ENGINE_REGISTER(ZephyroGrid);
