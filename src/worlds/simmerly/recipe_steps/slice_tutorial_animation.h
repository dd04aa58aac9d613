#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "worlds/simmerly/recipe_steps/simmerly_slicer_custom_controller.h"

namespace SIMMERLY {

/// Shows the child how to cut: a finger draws the knife along a guide line, and the knife really cuts.
class SliceTutorialAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SliceTutorialAnimation>& type);

    /// Seconds that it lasts.
    float PlayAnimation();
    void UpdateSlicerPosition(Engine::Vec3 worldPos);
    void SetGradientAlpha(float value);

    Engine::Ref<SimmerlySlicerCustomController> slicerController;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::TrailRenderer> trailCut;
    Engine::Ref<Engine::SpriteRenderer> tutorialFinger;
    Engine::Ref<Engine::Transform> startSlicePosition;
    Engine::Ref<Engine::Transform> endSlicePosition;
    float duration = 1;  ///< seconds
    /// What the demonstration cuts off, such as a strawberry's leaves, is tossed away off the board.
    bool playLeafsAnimation = false;
    std::vector<Engine::Ref<Engine::Transform>> leafsTransforms;
    float leafsAnimDuration = 1.5f;  ///< seconds of a leaf's flight
    float leafsDelay = 1.66f;        ///< seconds from when the leaves come loose to their flight
    float leafsJumpForce = 5;
    Engine::Vec2 minMaxLeafsXOutPos{-10, -5};  ///< how far sideways a leaf lands
    float leafsYExitPos = -15;                 ///< and how far down

private:
    void Wake() override;
    void TossLeaves();
};

}  // namespace SIMMERLY
