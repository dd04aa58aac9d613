#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/modular/references.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/kitchen_objects/simmerly_physics_ingredients.h"
#include "worlds/simmerly/recipe_steps/simmerly_sparkling_effect_controller.h"

namespace SIMMERLY {

/// Something cooked on the stove for a while, which sizzles as it does.
class SimmerlyIngredientHeatable : public Engine::Behaviour {
public:
    using HeatableEvent = Engine::Event<Engine::Ref<SimmerlyIngredientHeatable>>;

    static void Describe(Engine::Type<SimmerlyIngredientHeatable>& type);

    void SetTimeToHeat(float seconds) { m_timeToHeat = seconds; }
    float GetTimeToHeat() const { return m_timeToHeat; }
    void StartSimmerly();

    SoundString fxSimmerlyLoopSound;
    SoundString fxSimmerlyFinishedSound;
    HeatableEvent onSimmerlyFinished;
    HeatableEvent onSimmerlyFinishedAnimationCompleted;

protected:
    virtual void OnStart() {}
    /// The end, once cooked; an empty handle when there is none.
    virtual Engine::Sequence DOOnSimmerlyFinishedAnimation();
    virtual void OnStartSimmerlyInternal() {}
    virtual void OnSimmerlyUpdateInternal() {}
    virtual void OnSimmerlyFinishedInternal() {}
    void CallOnSimmerlyFinishedAnimationCompleted();
    Engine::Ref<SimmerlyIngredientHeatable> Self() { return Engine::Ref<SimmerlyIngredientHeatable>(this); }

    float m_timeToHeat = 5;  ///< seconds
    bool m_isSimmerly = false;
    float m_currentSimmerlyTime = 0;

private:
    void Start() override;
    void Update() override;

    LoopSoundRef simmerlyLoopSound;
};

/// Pieces in boiling water: while it heats, each one bobs up and down at a pace of its own, neighbours in turn.
class SimmerlyIngredientHeatableBoiling : public SimmerlyIngredientHeatable {
public:
    static void Describe(Engine::Type<SimmerlyIngredientHeatableBoiling>& type);

    QY::Modular::TransformReference physicsIngredientsRef;  ///< to the pieces' `SimmerlyPhysicsIngredients`
    Engine::Vec2 sineMinMaxFrequency{0.2f, 0.7f};           ///< bobs a second, one range for all
    Engine::Vec2 sineMinMaxForce{0.2f, 0.7f};               ///< how far up and down, in world units

protected:
    void OnStartSimmerlyInternal() override;
    void OnSimmerlyUpdateInternal() override;

private:
    struct Bobbing {
        Engine::Ref<Engine::Transform> piece;
        Engine::Vec3 start{0};
        float frequency = 0;
        float force = 0;
        float direction = 1;
    };

    std::vector<Bobbing> m_pieces;
    float time = 0;  ///< seconds of bobbing, over every heating
};

/// Cooked, a raw picture fades into a cooked one, and it may hop to the plate.
class SimmerlyIngredientHeatableFadingEffect : public SimmerlyIngredientHeatable {
public:
    static void Describe(Engine::Type<SimmerlyIngredientHeatableFadingEffect>& type);

    Engine::Ref<Engine::SpriteRenderer> unheatedSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> heatedSpriteRenderer;
    Engine::Ref<SimmerlySparklingEffectController> sparkController;
    bool fadeOutUnheatedSprite = true;
    bool jumpToPositionOnFinished = false;
    Engine::Ref<Engine::Transform> jumpToPosition;
    SoundString sfxJumpSound;

protected:
    void OnStart() override;
    void OnStartSimmerlyInternal() override;
    void OnSimmerlyFinishedInternal() override;
    Engine::Sequence DOOnSimmerlyFinishedAnimation() override;
};

/// Cooked, loose pieces melt into one cooked picture.
class SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect : public SimmerlyIngredientHeatable {
public:
    static void Describe(Engine::Type<SimmerlyIngredientHeatablePhysicsToSpriteFadingEffect>& type);

    Engine::Ref<SimmerlyPhysicsIngredients> physicsIngredient;
    Engine::Ref<Engine::SpriteRenderer> heatedSpriteRenderer;
    Engine::Ref<SimmerlySparklingEffectController> sparkController;
    bool jumpToPositionOnFinished = false;
    Engine::Ref<Engine::Transform> jumpToPosition;

protected:
    void OnStart() override;
    void OnStartSimmerlyInternal() override;
    void OnSimmerlyFinishedInternal() override;
    Engine::Sequence DOOnSimmerlyFinishedAnimation() override;
};

}  // namespace SIMMERLY
