#pragma once

#include <vector>

#include "components/hints/tutorial_controller_base.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/simmerly/recipe_steps/simmerly_on_off_button_controller.h"
#include "worlds/simmerly/recipe_steps/simmerly_sparkling_effect_controller.h"

/// One flame of a stove: a flipbook that starts on a random picture.
struct SimmerlyBakingTrayFire {
    static void Describe(Engine::Type<SimmerlyBakingTrayFire>& type);

    void SetFireActive(bool active);
    void UpdateFire();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    float swapFrequency = 0.3f;  ///< seconds a picture
    float startWait = 0;
    bool isActive = false;
    int spriteCount = 0;
    float elapsedTime = 0;
};

namespace SIMMERLY {

/// A stove: its button lights and puts out its flames, with smoke, sparkles and a hiss while it burns.
class SimmerlyStoveDevice : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyStoveDevice>& type);

    Engine::Ref<SimmerlyOnOffButtonController> Button() const { return deviceButton; }
    bool IsOn() const { return m_isOn; }
    bool IsActive() const { return m_isActive; }
    void SetIsFireOn(bool on);
    void SetAllowTouch(bool allow);
    void SetIsActive(bool active);

    Engine::Ref<SimmerlyOnOffButtonController> deviceButton;
    std::vector<SimmerlyBakingTrayFire> fires;
    Engine::Ref<Engine::Transform> isOnTransformActiveParent;
    Engine::Ref<TutorialControllerBase> clickButtonTuto;
    SoundString sfxSimmerlyLoopSound;
    Engine::Ref<Engine::ParticleSystem> fxSmokeParticle;
    Engine::Ref<SimmerlySparklingEffectController> simmerlySparksParticles;
    Engine::Event<> onTurnedOn;
    Engine::Event<> onTurnedOff;

private:
    void Update() override;

    bool m_isActive = false;
    bool m_isOn = false;
    bool m_allowTouch = false;
    LoopSoundRef m_loopSound;
};

}  // namespace SIMMERLY
