#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/modular/references.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/kitchen_objects/simmerly_object_animation_base.h"

namespace SIMMERLY {

/// A frame of falling liquid, and how long it shows.
struct RendererAndSwipeTime {
    static void Describe(Engine::Type<RendererAndSwipeTime>& type);

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float spriteSwapTime = 0.2f;  ///< seconds
};

/// A pour: the container moves over its target, tips, the liquid falls frame by frame and a puddle spreads, and it
/// turns back.
class SimmerlyAnimationDropFluid : public SimmerlyObjectAnimationBase {
public:
    static void Describe(Engine::Type<SimmerlyAnimationDropFluid>& type);

    void OnStart() override;
    void PlayAnimation() override;
    void DropFluid();
    void CallOnReadyToFall() { onReadyToFall.Invoke(); }
    /// Hides every frame of the falling liquid.
    void DisableSprites();
    /// Shows a frame, and gives how long it stays.
    float MakeRendererAppear(const RendererAndSwipeTime& frame);
    void MakeRendererDisappear(const RendererAndSwipeTime& frame);

    Engine::Ref<Engine::Transform> dragTargetTransform;  ///< what moves and tips; its own by default
    Engine::Ref<Engine::Transform> draggableTargetPosition;
    Engine::Ref<SimmerlyObjectAnimationBase> onFluidDroppedExtraAnim;
    std::vector<RendererAndSwipeTime> liquidRenderersAndTime;
    float delay = 0;                 ///< seconds
    float dropTargetRotation = 120;  ///< degrees
    float timeRotation = 0.5f;
    float timeWaitAfterAnim = 0;
    bool fadeoutLastOne = false;
    bool comeBackToOriginalRotation = true;
    SoundString sfxDropSauceSound;
    bool useLiquidOnGround = true;
    Engine::Ref<Engine::SpriteRenderer> fluidOnGroundRenderer;
    /// Instead of the puddle's own alpha, that of a shared colour which its pictures follow.
    bool useModularColor = false;
    Engine::AssetRef<QY::Modular::ColorVariable> fluidOnGroundColor;
    bool setParentToLiquidOnGround = true;
    QY::Modular::TransformReference fluidOnGroundParentToSet;
    float fluidGroundTimeFadeIn = 0.5f;
    Engine::Event<> onReadyToFall;

private:
    void Wake() override { OnStart(); }
    Engine::Task<> FramesAsync();
};

}  // namespace SIMMERLY
