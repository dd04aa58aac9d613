#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// The water in a pan on the stove: still when cold, bubbling ever faster as it heats, and calming as it cools.
class SimmerlyBoilingPan : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyBoilingPan>& type);

    void StartBoiling();
    void StopBoiling();

    Engine::Ref<Engine::SpriteRenderer> idleWaterRenderer;
    Engine::Ref<Engine::SpriteRenderer> boilingWaterRenderer;
    std::vector<Engine::AssetRef<Engine::Sprite>> boilingSprites;
    Engine::Vec2 minMaxSwapFrequency{0.1f, 0.4f};  ///< seconds a frame: hot, cold
    float boilDelay = 0.5f;
    float timeToGetBoiledWater = 3;
    float cooldownSpeedMultiplier = 1.25f;
    SoundString fxSimmerlySound;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CrossFade(bool toBoiling);

    bool m_boiling = false;
    bool m_animating = false;
    bool m_delaying = true;
    int currentIndexBoil = 0;
    float elapsedBoilingTime = 0;
    float elapsedTimeSwap = 0;
    float swapFrequency = 0.4f;
    Engine::AssetRef<Engine::Sprite> m_idleWaterSprite;
    LoopSoundRef fxSimmerlyLoopSound;
    Engine::Tween idleWaterTween;
    Engine::Tween boilingWaterTween;
};

}  // namespace SIMMERLY
