/*
 * Dresses the plane from a PlayerZephyroData and plays its moods, bursts and hats. ApplyGraphics
 * picks vector or sprite data by useSVGOld and keeps it in CurrentAnimationData or
 * CurrentSpriteAnimationData. The body scale, the propeller and the hats read those references
 * later, so they do nothing until ApplyGraphics has stored the matching one. One flag keeps
 * one-shot moods from interrupting each other, and another does the same for hats.
 */
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Moods and propeller have a track each, so setting a new mood leaves the propeller turning.
constexpr int kMoodTrack = 0;
constexpr int kPropellerTrack = 1;
constexpr float kHatPopSeconds = 0.5f;
constexpr float kHatGoSeconds = 0.33f;

}  // namespace

void PlayerAnimationZephyro::SpecificTransforms::Describe(Type<SpecificTransforms>& type) {
    type.Field("plane", &SpecificTransforms::plane);
    type.Field("transform", &SpecificTransforms::transform);
}

void PlayerAnimationZephyro::Describe(Type<PlayerAnimationZephyro>& type) {
    using Self = PlayerAnimationZephyro;
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("useSVGOld", &Self::useSVGOld);
    type.Field("bodyRenderer", &Self::bodyRenderer);
    type.Field("hatRenderer", &Self::hatRenderer);
    type.Field("bodySpriteRenderer", &Self::bodySpriteRenderer);
    type.Field("hatSpriteRenderer", &Self::hatSpriteRenderer);
    type.Field("enteredEventParticles", &Self::enteredEventParticles);
    type.Field("heartExplosionParticles", &Self::heartExplosionParticles);
    type.Field("specificTransforms", &Self::specificTransforms);
    type.Field("idleAnimName", &Self::idleAnimName);
    type.Field("happyAnimName", &Self::happyAnimName);
    type.Field("laughtAnimName", &Self::laughtAnimName);
    type.Field("surprisedAnimName", &Self::surprisedAnimName);
    type.Field("winkAnimName", &Self::winkAnimName);
    type.Field("idleWithoutFanName", &Self::idleWithoutFanName);
    type.Field("unequipToolSound", &Self::unequipToolSound);
    type.Field("timeToHaveHat", &Self::timeToHaveHat);
    type.Operation("PlayIdleAnimation", &Self::PlayIdleAnimation);
    type.Operation("PlayIdleAnimationNoFan", &Self::PlayIdleAnimationNoFan);
    type.Operation("PlayHappyAnimation", &Self::PlayHappyAnimation);
    type.Operation("PlayLaughAnimation", &Self::PlayLaughAnimation);
    type.Operation("PlayWinkAnimation", &Self::PlayWinkAnimation);
    type.Operation("PlaySurprisedLoopAnimation", &Self::PlaySurprisedLoopAnimation);
    type.Operation("PlayUnequipToolSound", &Self::PlayUnequipToolSound);
    type.Operation("PlayEnteredEventParticles", &Self::PlayEnteredEventParticles);
    type.Operation("PlayHeartExplosionParticles", &Self::PlayHeartExplosionParticles);
    type.Operation("EquipHat", &Self::EquipHat);
    // Checks the six mood names against the skeleton. The propeller's animation name comes from
    // the plane's data, so it is not covered here.
    type.Check([](const PlayerAnimationZephyro& self, Checker& checker) {
        if (!self.skeletonAnimation) return;
        for (const auto& name : {self.idleAnimName, self.happyAnimName, self.laughtAnimName, self.surprisedAnimName,
                                 self.winkAnimName, self.idleWithoutFanName})
            self.skeletonAnimation->CheckAnimation(checker, name);
    });
}
ENGINE_REGISTER(PlayerAnimationZephyro);

// Null data leaves the former look as it was. Data that lacks the part for the chosen mode still
// restarts the idle, with the skeleton at local position 0 and in the skin it already wears.
void PlayerAnimationZephyro::ApplyGraphics(AssetRef<PlayerZephyroData> planeData) {
    if (!planeData) return;
    Vec2 place{0};
    std::string skin;
    if (useSVGOld) {
        CurrentAnimationData = planeData->Animation;
        if (CurrentAnimationData) {
            if (bodyRenderer) bodyRenderer->sprite = CurrentAnimationData->bodySVGAsset;
            place = CurrentAnimationData->animationLocalPosition;
            skin = CurrentAnimationData->animationSkin;
        }
    } else {
        CurrentSpriteAnimationData = planeData->SpriteAnimation;
        if (CurrentSpriteAnimationData) {
            if (bodySpriteRenderer) bodySpriteRenderer->sprite = CurrentSpriteAnimationData->bodyAsset;
            place = CurrentSpriteAnimationData->animationLocalPosition;
            skin = CurrentSpriteAnimationData->animationSkin;
        }
    }
    if (skeletonAnimation) {
        skeletonAnimation->GetTransform().SetLocalPosition({place, 0});
        if (!skin.empty()) skeletonAnimation->SetSkin(skin);
        // Clearing has to come before the idle is set, or it would wipe the idle as well.
        skeletonAnimation->ClearTracks();
        skeletonAnimation->SetAnimation(kMoodTrack, idleAnimName, true);
        // Only the vector look has a propeller track. The sprite look takes a skeleton scale from
        // its data instead, and a propeller left by the former plane is cleared.
        if (useSVGOld && HasPropeller()) {
            skeletonAnimation->SetAnimation(kPropellerTrack, CurrentAnimationData->heliceAnimationName, true);
        } else {
            if (!useSVGOld && CurrentSpriteAnimationData)
                skeletonAnimation->GetTransform().SetLocalScale(CurrentSpriteAnimationData->animationLocalScale);
            skeletonAnimation->ClearTrack(kPropellerTrack);
        }
    }
    // Clearing the tracks may cut off a one-shot mood, so the flag is dropped here and does not
    // wait for onComplete; left true, it would make PlayOnce refuse further moods.
    m_playingSpecialAnimation = false;
    ResetBodyScale();

    // Hiding and showing are two passes because entries may share a transform: with one listed for
    // planes A and B, a single pass for A would show it at the first entry and hide it at the
    // second.
    for (const auto& specific : specificTransforms)
        if (specific.transform) specific.transform->Owner().SetActive(false);
    const std::string code = planeData->Code();
    for (const auto& specific : specificTransforms) {
        if (specific.transform && specific.plane && specific.plane->text() == code)
            specific.transform->Owner().SetActive(true);
    }
    // The vector hat starts with no picture and at scale 0; EquipHat gives it the picture and
    // PutOnHat makes it grow.
    if (hatRenderer) {
        hatRenderer->sprite = {};
        hatRenderer->GetTransform().SetLocalScale(0);
    }
}

// Looks at the vector data alone, so callers test useSVGOld first. A true result also means that
// CurrentAnimationData may be dereferenced, and an empty animation name counts as no propeller.
bool PlayerAnimationZephyro::HasPropeller() const {
    return CurrentAnimationData && CurrentAnimationData->hasHeliceAnimation &&
           !CurrentAnimationData->heliceAnimationName.empty();
}

void PlayerAnimationZephyro::ResetBodyScale() {
    float* multiplier = nullptr;
    if (useSVGOld && CurrentAnimationData) multiplier = &CurrentAnimationData->bodyScaleMultiplier;
    if (!useSVGOld && CurrentSpriteAnimationData) multiplier = &CurrentSpriteAnimationData->bodyScaleMultiplier;
    if (!multiplier) return;
    // A multiplier of 0 counts as not set, since it would make the body vanish. The pointer leads
    // into the plane's data, so the 1 is written there too: 0 becomes 1 for later calls, while 1.5
    // stays 1.5.
    if (*multiplier == 0) *multiplier = 1;
    if (useSVGOld && bodyRenderer) bodyRenderer->GetTransform().SetLocalScale(*multiplier);
    if (!useSVGOld && bodySpriteRenderer) bodySpriteRenderer->GetTransform().SetLocalScale(*multiplier);
}

// A request that comes while another one-shot plays is dropped, not queued: a wink asked for in
// the middle of a laugh is never seen. Otherwise the mood plays once with the idle queued behind
// it, and its completion clears the flag.
void PlayerAnimationZephyro::PlayOnce(const std::string& animation) {
    if (m_playingSpecialAnimation || !skeletonAnimation) return;
    m_playingSpecialAnimation = true;
    if (const auto entry = skeletonAnimation->SetAnimation(kMoodTrack, animation, false))
        entry->onComplete.Add(this, [this] { SetPlayingSpecialAnimationToFalse(); });
    skeletonAnimation->AddAnimation(kMoodTrack, idleAnimName, true);
}

// Cuts off a running one-shot and lets PlayOnce work again. It also restarts the propeller, which
// PlayIdleAnimationNoFan may have stopped.
void PlayerAnimationZephyro::PlayIdleAnimation() {
    m_playingSpecialAnimation = false;
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(kMoodTrack, idleAnimName, true);
    if (useSVGOld && HasPropeller())
        skeletonAnimation->SetAnimation(kPropellerTrack, CurrentAnimationData->heliceAnimationName, true);
}

// The propeller stays off until PlayIdleAnimation or ApplyGraphics sets its track again. A
// one-shot played in the meantime ends in idleAnimName, not in idleWithoutFanName.
void PlayerAnimationZephyro::PlayIdleAnimationNoFan() {
    m_playingSpecialAnimation = false;
    if (!skeletonAnimation) return;
    skeletonAnimation->ClearTrack(kPropellerTrack);
    skeletonAnimation->SetAnimation(kMoodTrack, idleWithoutFanName, true);
}

// Loops until another mood is set. It does not raise the flag, so the loop by itself does not hold
// up PlayOnce.
void PlayerAnimationZephyro::PlaySurprisedLoopAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(kMoodTrack, surprisedAnimName, true);
}

void PlayerAnimationZephyro::PlayEnteredEventParticles() {
    if (enteredEventParticles) enteredEventParticles->Play();
}

void PlayerAnimationZephyro::PlayHeartExplosionParticles(float delay) {
    if (!heartExplosionParticles) return;
    if (delay == 0) return heartExplosionParticles->Play();
    // The particles are tested again inside the callback because they may have been deleted during
    // the wait.
    CallAfter(delay, [this] {
        if (heartExplosionParticles) heartExplosionParticles->Play();
    });
}

// Refused while a hat is on, or when there is no vector data to place it by. The sprite hat's
// object is switched off first so that the two never show together.
void PlayerAnimationZephyro::EquipHat(AssetRef<Sprite> hat) {
    if (m_hatEquipped || !hat || !hatRenderer || !CurrentAnimationData) return;
    if (hatSpriteRenderer) hatSpriteRenderer->Owner().SetActive(false);
    hatRenderer->Owner().SetActive(true);
    hatRenderer->sprite = hat;
    const auto& look = *CurrentAnimationData;
    PutOnHat(hatRenderer->GetTransform(), look.hatLocalPosition, look.hatLocalScale, look.hatLocalRotationZ);
}

void PlayerAnimationZephyro::EquipSpriteHat(AssetRef<Sprite> hat) {
    if (m_hatEquipped || !hat || !hatSpriteRenderer || !CurrentSpriteAnimationData) return;
    if (hatRenderer) hatRenderer->Owner().SetActive(false);
    hatSpriteRenderer->Owner().SetActive(true);
    hatSpriteRenderer->sprite = hat;
    const auto& look = *CurrentSpriteAnimationData;
    PutOnHat(hatSpriteRenderer->GetTransform(), look.hatLocalPosition, look.hatLocalScale, look.hatLocalRotationZ);
}

void PlayerAnimationZephyro::PutOnHat(Ref<Transform> hat, Vec2 place, float scale, float angle) {
    m_hatEquipped = true;
    hat->SetLocalScale(0);
    hat->SetLocalPosition({place, 0});
    hat->SetLocalEulerAngles({0, 0, angle});
    // OutBack shoots a little past the wanted scale and settles back, which gives the pop; the
    // scale of 0 set above is where it grows from.
    m_hatSequence = Tweens::NewSequence(this)
                        .Append(Tweens::Scale(hat, scale, kHatPopSeconds).Easing(Ease::OutBack))
                        .Wait(timeToHaveHat)
                        .Append(Tweens::Scale(hat, 0, kHatGoSeconds).Easing(Ease::InCirc))
                        .OnComplete(this, [this, hat] {
                            m_hatEquipped = false;
                            if (hat) hat->Owner().SetActive(false);
                        });
}

}  // namespace ZEPHYRO
