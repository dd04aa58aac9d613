#pragma once

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

namespace SIMMERLY {

/// A slice of bread for the toaster: it drops in on its side, browns, and pops back out onto its plate.
class SimmerlyToastIngredient : public SimmerlyDraggableObject {
public:
    static void Describe(Engine::Type<SimmerlyToastIngredient>& type);

    Engine::Sequence DoOnDragCompletedAnimation() override;
    void SetToasterStartPosition(Engine::Ref<Engine::Transform> positioner) { toasterStartPosition = positioner; }
    void SetDishStartPosition() { startOnDishPosition = GetTransform().Position(); }
    Engine::Tween DOToastIngredient(float time, float delay);
    void DOJumpReturnToDish(float firstJumpDelay, float secondJumpDuration, float secondJumpDelay);
    void OnFirstJumpCompleted(float secondJumpDuration, float secondJumpDelay);
    void PlayJumpSound() { jumpSound.Play(); }

    Engine::Ref<Engine::SpriteRenderer> toastedRenderer;
    Engine::Ref<Engine::Transform> endingParentTransform;
    SoundString jumpSound;
    Engine::Ref<Engine::Transform> toasterStartPosition;
    Engine::Vec3 startOnDishPosition{0};

protected:
    void OnStart() override;
};

}  // namespace SIMMERLY
