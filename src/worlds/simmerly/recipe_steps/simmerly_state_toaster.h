#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_timer_sprite_updater.h"
#include "worlds/simmerly/recipe_steps/simmerly_toast_ingredient.h"

namespace SIMMERLY {

/// A slot of the toaster, or the lever's travel: from its top to its bottom.
struct ToasterSlot {
    static void Describe(Engine::Type<ToasterSlot>& type);

    /// Not clamped.
    Engine::Vec3 GetPosition(float t) {
        position = t;
        return GetPosition();
    }
    Engine::Vec3 GetPosition() const;

    Engine::Ref<Engine::Transform> startPos;
    Engine::Ref<Engine::Transform> endPos;
    float position = 0;
};

/// A slice and the slot that it goes into.
struct ToasterIngredient {
    static void Describe(Engine::Type<ToasterIngredient>& type);

    void SetPosition(float t);

    Engine::Ref<SimmerlyToastIngredient> ingredient;
    ToasterSlot slot;
};

/// The child puts the slices in, pulls the lever down, and watches the timer until the toast pops out.
class SimmerlyStateToaster : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStateToaster>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override { m_touchPosition = worldPos; }
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    std::vector<ToasterIngredient> toastIngredients;
    Engine::Ref<Engine::Transform> sliderTransform;
    BoundsArea sliderDragArea;
    ToasterSlot sliderSlot;
    Engine::Ref<Engine::VirtualCamera> cvcMoveSlider;
    float toastTime = 3;  ///< seconds
    Engine::Ref<SimmerlyTimerSpriteUpdater> timer;
    Engine::Ref<Engine::ParticleSystem> fxSmokeToasting;
    Engine::Ref<Engine::Transform> toasterCenterPositioner;
    SoundString toastSliderStartTouchSound;
    SoundString toastingStartedSound;
    SoundString toastingFinishedSound;
    Engine::Ref<TutorialControllerBase> breadToToasterTuto;
    Engine::Ref<TutorialControllerBase> toastButtonTuto;
    bool isDraggingSlider = false;
    float currentRatio = 0;
    float incrementValue = 0.02f;  ///< of the lever's travel, each frame
    int currentIndex = 0;

protected:
    void OnGameplayStarted() override;
    void OnStepUpdate() override;

private:
    void AddToastIngredientListeners(const Engine::Ref<SimmerlyToastIngredient>& slice);
    void Ingredient_OnDragBegin();
    void Ingredient_OnDragCompleted();
    void Ingredient_onDragCompletedAnimationComplete();
    void OnIngredientPlaced(ToasterIngredient& record);
    void SetModeSwitchOnButton();
    void StartDraggingSlider();
    void StartToasting();
    void Timer_OnFinished();
    void PlaceLever();

    Engine::Vec3 m_touchPosition{0};
};

}  // namespace SIMMERLY
