/*
 * Each function picks one field of the audio source as the property and leaves the tweening to
 * Animate.
 */
#include "engine/tween/sound_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_property.h"

namespace Engine::Tweens {

Tween Volume(Ref<AudioSource> source, float to, float seconds) {
    return Animate(source, TweenProperty::Of(&AudioSource::volume), to, seconds);
}

Tween Pitch(Ref<AudioSource> source, float to, float seconds) {
    return Animate(source, TweenProperty::Of(&AudioSource::pitch), to, seconds);
}

}  // namespace Engine::Tweens
