/*
 * Listens to the skeleton's start and complete events and plays the sound listed for the
 * animation's name. The start event covers the first pass, and the complete event of a looping
 * entry covers each following one. Both need a reference transform within range. While the
 * behaviour updates, the sound begun last can have its volume follow the distance to that
 * transform.
 */
#include "framework/sound/skeleton_animation_sounds.h"

#include "engine/math/scalar.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace Engine;

namespace {

constexpr float kEarshotMargin = 3;  ///< world units: a sound begun just out of range may be walked into

}  // namespace

void SkeletonAnimationSounds::SoundForAnimation::Describe(Type<SoundForAnimation>& type) {
    type.Field("animationName", &SoundForAnimation::animationName);
    type.Field("sound", &SoundForAnimation::sound);
}

void SkeletonAnimationSounds::Describe(Type<SkeletonAnimationSounds>& type) {
    using Self = SkeletonAnimationSounds;
    type.Field("setVolumeDependingOnDistance", &Self::setVolumeDependingOnDistance);
    type.Field("transformVariable", &Self::transformVariable);
    type.Field("minMaxVolume", &Self::minMaxVolume);
    type.Field("minMaxDistance", &Self::minMaxDistance);
    type.Field("animationSounds", &Self::animationSounds);
    type.Check([](const Self& self, Checker& checker) {
        const auto skeleton = self.GetComponent<SkeletonAnimation>();
        if (!skeleton) return checker.Fail("SkeletonAnimationSounds needs a SkeletonAnimation on its object");
        for (const auto& entry : self.animationSounds) skeleton->CheckAnimation(checker, entry.animationName);
    });
}
ENGINE_REGISTER(SkeletonAnimationSounds);

void SkeletonAnimationSounds::Wake() {
    skeleton = GetComponent<SkeletonAnimation>();
    skeleton->onComplete.Add(this, &SkeletonAnimationSounds::PlayLoopSound);
    skeleton->onStart.Add(this, &SkeletonAnimationSounds::PlayStartSound);
}

void SkeletonAnimationSounds::PlayStartSound(TrackEntry& trackEntry) {
    const std::optional<float> distance = DistanceToReference();
    // With the default distances of 0 and 30, a sound starts up to 33 units away.
    if (!distance || *distance > minMaxDistance.y + kEarshotMargin) return;
    // The first entry with that name wins; later duplicates are not played.
    const auto entry = std::ranges::find(animationSounds, trackEntry.Name(), &SoundForAnimation::animationName);
    // Only the newest sound is kept, so Update no longer steers one begun before it.
    if (entry != animationSounds.end()) m_currentSound = entry->sound.Play();
}

void SkeletonAnimationSounds::PlayLoopSound(TrackEntry& trackEntry) {
    // An animation that does not loop has no further pass to sound for when it completes.
    if (trackEntry.loop) PlayStartSound(trackEntry);
}

void SkeletonAnimationSounds::Update() {
    if (!setVolumeDependingOnDistance || !m_currentSound) return;
    if (const std::optional<float> distance = DistanceToReference()) {
        // The volumes are swapped, as nearer is louder: with volumes 0 to 1 and distances 0 to 30,
        // a distance of 7.5 gives 0.25 and so a volume of 0.75.
        m_currentVolume =
            Lerp(minMaxVolume.y, minMaxVolume.x, InverseLerp(minMaxDistance.x, minMaxDistance.y, *distance));
        m_currentSound->SetVolume(m_currentVolume);
    }
}

std::optional<float> SkeletonAnimationSounds::DistanceToReference() const {
    if (!transformVariable || !transformVariable->Transform()) return std::nullopt;
    // Measured in x and y only; a difference in depth does not count.
    return glm::length(Vec2(GetTransform().Position() - transformVariable->Transform()->Position()));
}
