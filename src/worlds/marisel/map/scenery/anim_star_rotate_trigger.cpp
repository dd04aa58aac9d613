/*
 * Spins a star over the scenery, fades it in and out, and lets a tap start a creature's animation.
 * The star registers with the player distance manager in Start and leaves it in OnDestroy, and its
 * spinning and particles hang on the update calls that come through that interface. ShowStar and
 * HideStar work on the same gathered particles and sprites. The tap class shares no state with the
 * star and hands its taps to a SkeletonAnimationBase.
 */
#include "worlds/marisel/map/scenery/anim_star_rotate_trigger.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"

using namespace Engine;

namespace WX {

void Anim_Star_Rotate_Trigger::Describe(Type<Anim_Star_Rotate_Trigger>& type) {
    using Self = Anim_Star_Rotate_Trigger;
    type.Field("primaryStarSprite", &Self::primaryStarSprite);
    type.Field("primaryStarSpriteSpeed", &Self::primaryStarSpriteSpeed);
    type.Field("pivotSpeed", &Self::pivotSpeed);
    type.Field("hidingParticlesEndingSpeed", &Self::hidingParticlesEndingSpeed);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("m_useCustomBounds", &Self::m_useCustomBounds);
    type.Field("m_bounds", &Self::m_bounds);
}
ENGINE_REGISTER(Anim_Star_Rotate_Trigger);

void Anim_Star_Rotate_Trigger::Start() {
    Gather();
    // The bounds are in place before the manager gets to know this object.
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

void Anim_Star_Rotate_Trigger::OnDestroy() { QY::UpdateOnPlayerDistanceManager::RemoveListener(this); }

// ShowStar and HideStar call this too, so either works even if it comes before Start. What has
// been found is kept, and inactive children count.
void Anim_Star_Rotate_Trigger::Gather() {
    if (!m_particles) m_particles = GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (spriteRenderers.empty()) spriteRenderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
}

void Anim_Star_Rotate_Trigger::OnStartUpdating() {
    if (m_particles) m_particles->Play();
}

void Anim_Star_Rotate_Trigger::OnEndedUpdating() {
    if (m_particles) m_particles->Stop();
}

void Anim_Star_Rotate_Trigger::OnUpdate() {
    const float delta = Time::Delta();
    // Scaled by the frame time: a pivotSpeed of 10 turns 0.2 degrees in a frame of 0.02 seconds.
    GetTransform().Rotate({0, 0, pivotSpeed * delta});
    if (primaryStarSprite) primaryStarSprite->Rotate({0, 0, primaryStarSpriteSpeed * delta});
}

void Anim_Star_Rotate_Trigger::FadeTo(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite) QY::Tween::LaunchAlpha(sprite, alpha, tweenTime).Easing(Ease::InOutSine);
    }
}

void Anim_Star_Rotate_Trigger::ShowStar() {
    Gather();
    if (m_particles) {
        m_particles->simulationSpeed = 1;
        m_particles->Play();
    }
    FadeTo(1);
}

void Anim_Star_Rotate_Trigger::HideStar() {
    Gather();
    if (m_particles) {
        m_particles->Stop();
        // Particles already out run through the rest of their life at this speed, and ShowStar
        // must set it back to 1.
        m_particles->simulationSpeed = hidingParticlesEndingSpeed;
    }
    FadeTo(0);
}

void LaunchSecondaryAnimationOnTap::Describe(Type<LaunchSecondaryAnimationOnTap>& type) {
    type.Field("animator", &LaunchSecondaryAnimationOnTap::animator);
}
ENGINE_REGISTER(LaunchSecondaryAnimationOnTap);

void LaunchSecondaryAnimationOnTap::Start() {
    allowTouch = true;
    if (animator) return;
    const Transform* above = &GetTransform();
    // Climbs exactly three parents and looks on that object alone. With fewer than three, above
    // ends as null and the search fails.
    for (int step = 0; step < 3 && above; ++step) above = above->Parent().Get();
    if (above) animator = above->Owner().GetComponent<SkeletonAnimationBase>();
    if (animator) return;
    Log::Error("No SkeletonAnimationBase found for LaunchSecondaryAnimationOnTap ({})", Path());
    Destroy(this);
}

bool LaunchSecondaryAnimationOnTap::OnTapOnObject(Vec3) {
    if (animator) animator->LaunchPasiveAnimation();
    return true;
}

}  // namespace WX
