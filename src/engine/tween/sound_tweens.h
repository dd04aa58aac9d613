/*
 * Declares tweens that take an audio source's volume or pitch to a value.
 */
#pragma once

#include "engine/tween/tween.h"

namespace Engine {

class AudioSource;

namespace Tweens {

Tween Volume(Ref<AudioSource> source, float to, float seconds);
Tween Pitch(Ref<AudioSource> source, float to, float seconds);

}  // namespace Tweens

}  // namespace Engine
