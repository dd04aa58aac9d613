#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

// Three small animations that say nothing when they end. A pour plays them beside itself (its extra animation), or a
// scene event does; never make one the animation whose end a drag waits for.

namespace SIMMERLY {

/// Pictures fade together to one alpha.
class SimmerlyAnimationFadeSpriteRends : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationFadeSpriteRends>& type);

    void PlayAnimation() override;

    /// The alpha to reach, the seconds that it takes, and the seconds before it starts.
    Engine::Vec3 targetValueDurationAndDelay{0, 1, 0};
    Engine::Ease ease = Engine::Ease::InOutSine;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRends;
};

/// A soft bottle squeezed for a moment: its squeezed picture, a squelch, and back.
class SimmerlyAnimationSqueeze : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationSqueeze>& type);

    void PlayAnimation() override { StartTask(SqueezeAsync()); }
    void SetSpriteToSqueezed();
    void SetSpriteToOriginal();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::AssetRef<Engine::Sprite> squeezedSprite;
    SoundString onSqueezedSound;
    float squeezeTime = 0.2f;  ///< seconds
    float squeezeDelay = 0;
    /// The picture to come back to; the renderer's own at the first squeeze when none is given.
    Engine::AssetRef<Engine::Sprite> originalSprite;

private:
    Engine::Task<> SqueezeAsync();
};

/// What a container holds sinks to a level, and may fade away at the end.
class SimmerlyAnimationUnfillContenant : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationUnfillContenant>& type);

    void PlayAnimation() override;

    Engine::Ref<Engine::Transform> transformToMove;  ///< its own transform when none is given
    float relativeMoveYTargetPos = -1;               ///< the local y that it sinks to
    float animationTime = 1;                         ///< seconds
    float delay = 0;
    Engine::Ease ease = Engine::Ease::InOutSine;
    bool fadeOutAtEnd = false;
    float fadeOutTime = 0.25f;
    float fadeOutDelay = 1;
};

}  // namespace SIMMERLY
