/*
 * Plays one animation once on track 0 and, if a second is named, plays that once when the first
 * completes.
 */
#include "components/characters/skeleton_animation_player.h"

using namespace Engine;

void SkeletonAnimationPlayer::Describe(Type<SkeletonAnimationPlayer>& type) {
    type.Field("skeleton", &SkeletonAnimationPlayer::skeleton);
    type.Field("animationToPlay", &SkeletonAnimationPlayer::animationToPlay);
    type.Field("animationToReset", &SkeletonAnimationPlayer::animationToReset);
    type.Operation("Play", &SkeletonAnimationPlayer::Play);
    type.Check([](const SkeletonAnimationPlayer& self, Checker& checker) {
        if (!self.skeleton) return;
        self.skeleton->CheckAnimation(checker, self.animationToPlay);
        self.skeleton->CheckAnimation(checker, self.animationToReset);
    });
}
ENGINE_REGISTER(SkeletonAnimationPlayer);

void SkeletonAnimationPlayer::Play() {
    if (!skeleton || animationToPlay.empty()) return;
    const Ref<TrackEntry> entry = skeleton->SetAnimation(0, animationToPlay, false);
    // Without a second name the first animation plays with nothing to follow it.
    if (!entry || animationToReset.empty()) return;
    // Hung on the entry of this very play, so each Play brings its own follow-up. The name is read
    // when the callback runs, so a change made meanwhile counts.
    entry->onComplete.Add(this, [this] { skeleton->SetAnimation(0, animationToReset, false); });
}
