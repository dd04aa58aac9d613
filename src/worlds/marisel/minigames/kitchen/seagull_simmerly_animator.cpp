/*
 * Keeps a running taste score and plays a skeleton's animations and sounds for single reactions
 * and for a closing one. AddTasteValue only changes the score and PlayReaction only plays, so a
 * caller that wants both must call both. PlayEndingReaction turns the collected score into one of
 * the same reactions and then clears it. The reactions all go through SetAnimationStates, which
 * queues eating, reaction and aftermath on track 0, the track that a tap uses too.
 */
#include "worlds/marisel/minigames/kitchen/seagull_simmerly_animator.h"

#include "engine/skeleton/skeleton.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kEatingSoundDelay = 0.3f;
// Lower bounds of the score bands, tested from the highest down. Scores are whole numbers, so the
// bad band holds only -1 and anything from -2 down is very bad.
constexpr int kSpicyFrom = 51, kSugarFrom = 10, kVeryGoodFrom = 2, kGoodFrom = 0, kBadFrom = -1;

}  // namespace

void SeagullSimmerlyAnimator::Describe(Type<SeagullSimmerlyAnimator>& type) {
    using Self = SeagullSimmerlyAnimator;
    type.Field("skeleton", &Self::skeleton).Required();
    type.Field("idleBaseAnim", &Self::idleBaseAnim);
    type.Field("onTappedAnimation", &Self::onTappedAnimation);
    type.Field("eatingAnimation", &Self::eatingAnimation);
    type.Field("goodReaction", &Self::goodReaction);
    type.Field("veryGoodReaction", &Self::veryGoodReaction);
    type.Field("afterGoodReaction", &Self::afterGoodReaction);
    type.Field("afterSugarReaction", &Self::afterSugarReaction);
    type.Field("badReaction", &Self::badReaction);
    type.Field("veryBadReaction", &Self::veryBadReaction);
    type.Field("afterBadReaction", &Self::afterBadReaction);
    type.Field("spicyReaction", &Self::spicyReaction);
    type.Field("afterSpicyReaction", &Self::afterSpicyReaction);
    type.Field("eatingSound", &Self::eatingSound);
    type.Field("goodReactionSound", &Self::goodReactionSound);
    type.Field("veryGoodReactionSound", &Self::veryGoodReactionSound);
    type.Field("badReactionSound", &Self::badReactionSound);
    type.Field("veryBadReactionSound", &Self::veryBadReactionSound);
    type.Field("spicyReactionSound", &Self::spicyReactionSound);
    type.Field("sugarReactionSound", &Self::sugarReactionSound);
    type.Field("winkSound", &Self::winkSound);
    type.Field("reactionSoundsDelay", &Self::reactionSoundsDelay);
    type.Field("goodTaste", &Self::goodTaste);
    // Looks up each animation name on the skeleton, so a misspelt one is reported by the checker
    // and not first met in play. A new animation field has to be added to this list by hand.
    // Without a skeleton there is nothing to look the names up on.
    type.Check([](const Self& self, Checker& checker) {
        if (!self.skeleton) return;
        for (const std::string* name :
             {&self.idleBaseAnim, &self.onTappedAnimation, &self.eatingAnimation, &self.goodReaction,
              &self.veryGoodReaction, &self.afterGoodReaction, &self.afterSugarReaction, &self.badReaction,
              &self.veryBadReaction, &self.afterBadReaction, &self.spicyReaction, &self.afterSpicyReaction}) {
            self.skeleton->CheckAnimation(checker, *name);
        }
    });
}
ENGINE_REGISTER(SeagullSimmerlyAnimator);

// Bad and very bad weigh the same in the score, 10 points down; they differ only in what
// PlayReaction shows.
void SeagullSimmerlyAnimator::AddTasteValue(SeagullReaction reaction) {
    switch (reaction) {
        case SeagullReaction::bad:
        case SeagullReaction::very_bad:
            AddBadTaste();
            break;
        case SeagullReaction::spicy:
            AddSpicy();
            break;
        case SeagullReaction::sugar:
            AddSugar();
            break;
        // Takes both good and very good, each worth one point.
        default:
            AddGoodTaste();
            break;
    }
}

void SeagullSimmerlyAnimator::PlayReaction(SeagullReaction reaction) {
    switch (reaction) {
        case SeagullReaction::good:
            PlayGoodReaction();
            break;
        case SeagullReaction::very_good:
            PlayVeryGoodReaction();
            break;
        case SeagullReaction::bad:
            PlayBadReaction();
            break;
        case SeagullReaction::very_bad:
            PlayVeryBadReaction();
            break;
        case SeagullReaction::spicy:
            PlaySpicyReaction();
            break;
        case SeagullReaction::sugar:
            PlaySugarReaction();
            break;
    }
}

void SeagullSimmerlyAnimator::PlayGoodReaction() {
    SetAnimationStates(goodReaction, afterGoodReaction, goodReactionSound);
}

void SeagullSimmerlyAnimator::PlayVeryGoodReaction() {
    SetAnimationStates(veryGoodReaction, afterGoodReaction, veryGoodReactionSound);
}

void SeagullSimmerlyAnimator::PlayBadReaction() { SetAnimationStates(badReaction, afterBadReaction, badReactionSound); }

void SeagullSimmerlyAnimator::PlayVeryBadReaction() {
    SetAnimationStates(veryBadReaction, afterBadReaction, veryBadReactionSound);
}

void SeagullSimmerlyAnimator::PlaySpicyReaction() {
    SetAnimationStates(spicyReaction, afterSpicyReaction, spicyReactionSound);
}

// Shares its first animation with the good reaction; the aftermath and the sound set it apart.
void SeagullSimmerlyAnimator::PlaySugarReaction() {
    SetAnimationStates(goodReaction, afterSugarReaction, sugarReactionSound);
}

// The steps are 1 for good, 10 for sugar, 100 for spicy and -10 for bad. One spicy and four bad
// make 60, still spicy, but a fifth bad brings 50, which plays the sugar reaction. One bad with
// nine good makes -1, the bad reaction.
void SeagullSimmerlyAnimator::PlayEndingReaction() {
    eatingSound.Play(kEatingSoundDelay);
    if (goodTaste >= kSpicyFrom) {
        PlaySpicyReaction();
    } else if (goodTaste >= kSugarFrom) {
        PlaySugarReaction();
    } else if (goodTaste >= kVeryGoodFrom) {
        PlayVeryGoodReaction();
    } else if (goodTaste >= kGoodFrom) {
        PlayGoodReaction();
    } else if (goodTaste >= kBadFrom) {
        PlayBadReaction();
    } else {
        PlayVeryBadReaction();
    }
    // Cleared only after the bands have read it, so the next dish starts from zero.
    goodTaste = 0;
}

void SeagullSimmerlyAnimator::SetAnimationStates(const std::string& first, const std::string& after,
                                                 const SoundString& sound) {
    // Played before the skeleton test, so the reaction is heard even when there is no skeleton to
    // move.
    sound.Play(reactionSoundsDelay);
    if (!skeleton) return;
    // SetAnimation takes over the track and the two AddAnimation calls queue behind it, so their
    // order is the playing order. Only the last one loops, which keeps the figure moving until
    // something else is set.
    skeleton->SetAnimation(0, eatingAnimation, false);
    skeleton->AddAnimation(0, first, false);
    skeleton->AddAnimation(0, after, true);
}

bool SeagullSimmerlyAnimator::OnTapOnObject(Vec3 /*worldPos*/) {
    if (skeleton) {
        // Goes on the same track as the reactions, so a tap during a meal replaces what is playing
        // there and ends in the idle loop.
        skeleton->SetAnimation(0, onTappedAnimation, false);
        skeleton->AddAnimation(0, idleBaseAnim, true);
    }
    winkSound.Play();
    return true;
}

}  // namespace ZEPHYRO
