#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

namespace SIMMERLY {

/// Pictures shown and faded together: one level of a liquid.
struct SpriteRenderersArray {
    static void Describe(Engine::Type<SpriteRenderersArray>& type);

    void SetActive(bool active) const;
    void DOFade(float target, float duration, Engine::Ease ease) const;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;
};

/// A level that goes down, or up, picture by picture.
class SimmerlyAnimationSpriteSwap : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationSpriteSwap>& type);

    void OnStart() override;
    void PlayAnimation() override { StartTask(PlayAsync()); }

    std::vector<SpriteRenderersArray> spriteRenderers;
    float delay = 0;  ///< seconds
    float timeLiquidFill = 0.8f;
    bool setupActiveAtStart = true;
    bool disableFluidAtEnd = false;

private:
    void Wake() override { OnStart(); }
    Engine::Task<> PlayAsync();
};

}  // namespace SIMMERLY
