/*
 * Declares the blender that its owner steps through a blending: fill it with pieces and colours,
 * build the gradients, close the lid, shake, raise the ratio, then stop. Setting the ratio changes
 * nothing on screen by itself; the update methods have to be called after it. Pieces and colours
 * gather in lists that this class does not empty.
 */
#pragma once

#include <vector>

#include "components/looks/fill_texture_shader_controller.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"
#include "worlds/simmerly/recipe_steps/simmerly_sparkling_effect_controller.h"

namespace SIMMERLY {

/// A blender: its lid comes off and goes on, and while it runs it shakes and hums, the pieces inside fade, and a
/// liquid of their colours rises.
class SimmerlyDeviceBlender : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyDeviceBlender>& type);

    void SetupStart();
    // Kept within 0 to 1, so positions and alpha computed from it cannot overshoot: 1.3 is stored
    // as 1.
    void SetRatio(float value) { ratio = std::clamp(value, 0.f, 1.f); }
    void UpdateLiquidEffect();
    void SetupColorGradients();
    Engine::Sequence PlayCloseAnimation();
    Engine::Sequence PlayOpenAnimation();
    // Stored for later; the liquid shows it after the next SetupColorGradients. Add one bottom
    // colour for each top colour, in the same order.
    void AddTopColor(Engine::Color color) { topColors.push_back(color); }
    void AddBottomColor(Engine::Color color) { bottomColors.push_back(color); }
    void AddIngredientToBlender(Engine::Ref<SimmerlyPhysicsIngredients> pieces) { insideIngredients.push_back(pieces); }
    void SetIngredientsBodyType(Engine::BodyType type);
    void AddForceToPhysicsIngredient(float multiplier);
    void UpdatePhysicsIngredientsAlpha();
    void StartShaking();
    void StopShaking(bool isAutomatic);
    void StartSparklingEffect() {
        if (sparklingParticlesController) sparklingParticlesController->LaunchSparkling();
    }
    void StopSparklingEffect() {
        if (sparklingParticlesController) sparklingParticlesController->StopSparkling();
    }
    // Switches the pieces off but keeps them in the list, so later calls still go through them.
    void DesactivatePhysicsIngredients();

    // What shakes, and what carries the closed lid. Left empty, it becomes the blender's own
    // transform in SetupStart or StartShaking.
    Engine::Ref<Engine::Transform> blenderShakePivotTransform;
    Engine::Ref<SimmerlySparklingEffectController> sparklingParticlesController;
    float blendingIngredientsForce = 150;
    Engine::Vec3 shakeEffectParams{5, 2, 5};  ///< degrees, vibrations, randomness
    Engine::Ref<Engine::Transform> capTransform;
    Engine::Ref<Engine::Transform> capOutPositioner;
    float capOpenJumpForce = 8;
    float capCloseJumpForce = 6;
    Engine::Ref<Engine::SpriteRenderer> topSpriteRenderer;
    Engine::Ref<Engine::Transform> topEffectStartPos;
    Engine::Ref<Engine::Transform> topEffectEndPos;
    // Width of the surface over the ratio; an empty curve means a width of 1 throughout.
    Engine::Curve topScaleAnimationCurve;
    Engine::Ref<Engine::SpriteRenderer> bottomSpriteRenderer;
    Engine::Ref<FillTextureShaderController> cutOffController;
    Engine::Curve cutoffAnimationCurve;
    SoundString sfxBlenderActivateSound;
    SoundString sfxBlenderDesactivateSound;
    SoundString sfxBlenderLoopSound;
    // SetupColorGradients overwrites both gradients once colours have been added; until then the
    // values set in the scene hold.
    Engine::Gradient bottomColorGradient;
    Engine::Gradient topColorGradient;

private:
    bool HasPieces() const;

    float ratio = 0;
    std::vector<Engine::Ref<SimmerlyPhysicsIngredients>> insideIngredients;
    Engine::Vec3 capClosedLocalPosition{0};
    std::vector<Engine::Color> bottomColors;
    std::vector<Engine::Color> topColors;
    Engine::Tween shakingTweener;
    Engine::Tween shakingTweener2;
    Engine::Vec3 startPivotPosition{0};
    // Tells a recorded resting place from the zero that `startPivotPosition` begins with.
    bool m_startPivotPositionSet = false;
    LoopSoundRef m_blendingLoopSound;
};

}  // namespace SIMMERLY
