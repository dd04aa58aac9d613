/*
 * Tells whether a point hits the ingredient, and answers a pick with a sound, an event and, if
 * asked, a published transform. No method here calls another, so the code that handles the touch
 * calls Contains, OnClicked and the scale feedback itself. The feedback works from the scale that
 * Start reads, so Start has to run first.
 */
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_selector.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPushScale = 0.85f;
constexpr float kPushSeconds = 0.2f;

}  // namespace

void SimmerlyIngredientSelector::Describe(Type<SimmerlyIngredientSelector>& type) {
    using Self = SimmerlyIngredientSelector;
    type.Field("steps", &Self::steps).Required();
    type.Field("col2D", &Self::col2D);
    type.Field("FeedbackTransform", &Self::FeedbackTransform);
    type.Field("sound", &Self::sound);
    type.Field("assignToTransformRef", &Self::assignToTransformRef);
    type.Field("referenceToAssign", &Self::referenceToAssign);
    type.Field("onClickedEvent", &Self::onClickedEvent);
}
ENGINE_REGISTER(SimmerlyIngredientSelector);

void SimmerlyIngredientSelector::Start() {
    if (!col2D) col2D = GetComponent<Collider>();
    if (!FeedbackTransform) FeedbackTransform = Ref<Transform>(&GetTransform());
    m_startScaleFeedback = FeedbackTransform->LocalScale();
}

bool SimmerlyIngredientSelector::Contains(Vec3 point) const { return col2D && col2D->Contains(Vec2(point)); }

void SimmerlyIngredientSelector::OnClicked() {
    // Assigned before the event, so a handler of onClickedEvent that reads the reference already
    // finds this ingredient in it.
    if (assignToTransformRef && referenceToAssign) referenceToAssign->Assign(Ref<Transform>(&GetTransform()));
    sound.Play();
    onClickedEvent.Invoke();
}

Tween SimmerlyIngredientSelector::DOPushScaleFeedbackDown() {
    // The target comes from the stored scale, not the current one, so repeated pushes don't add
    // up: 1 goes to 0.85 however often this is called.
    return Tweens::Scale(FeedbackTransform, m_startScaleFeedback * kPushScale, kPushSeconds).Easing(Ease::InOutCirc);
}

Tween SimmerlyIngredientSelector::DOPushScaleFeedbackUp() {
    return Tweens::Scale(FeedbackTransform, m_startScaleFeedback, kPushSeconds).Easing(Ease::InOutCirc);
}

void SimmerlyIngredientSelector::ResetScale() {
    if (FeedbackTransform) FeedbackTransform->SetLocalScale(m_startScaleFeedback);
}

}  // namespace SIMMERLY
