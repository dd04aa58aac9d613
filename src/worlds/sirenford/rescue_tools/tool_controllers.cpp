/*
 * Gives the truck's tools their touch input and runs the hammer. SetTargets must come first: its
 * bump ends by arming the hammer and unlocking it. While unlocked, each touch update moves and
 * turns the pivot and looks for a target under the head; a strike or a lifted finger sends it
 * back. The tweens are tied to the tool's own transform, so one kill stops them together.
 */
#include "worlds/sirenford/rescue_tools/tool_controllers.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace Sirenford {

void SirenfordToolController::Describe(Type<SirenfordToolController>& type) {
    type.Base<SirenfordGameEventObject>();
    type.Field("outToolTransform", &SirenfordToolController::outToolTransform);
    type.Field("crossTransform", &SirenfordToolController::crossTransform);
    type.Field("pivot", &SirenfordToolController::pivot).Required();
}

// Touches arrive only while the tool is enabled; OnDisable must undo this registration.
void SirenfordToolController::OnEnable() { QY::TouchManager::AddTouchListener(this); }

void SirenfordToolController::OnDisable() { QY::TouchManager::RemoveTouchListener(this); }

void SirenfordHammerToolController::Describe(Type<SirenfordHammerToolController>& type) {
    using Self = SirenfordHammerToolController;
    type.Base<SirenfordToolController>();
    type.Field("hammerSprite", &Self::hammerSprite).Required();
    type.Field("armPivot", &Self::armPivot).Required();
    type.Field("impactTransform", &Self::impactTransform).Required();
    type.Field("hammerMaxRotationDistance", &Self::hammerMaxRotationDistance);
    type.Field("hammerAcceleration", &Self::hammerAcceleration);
    type.Field("hammerMaxAngle", &Self::hammerMaxAngle);
    type.Field("bumpDuration", &Self::bumpDuration);
    type.Field("backDuration", &Self::backDuration);
    type.Operation("Disable", &Self::Disable);
}
ENGINE_REGISTER(SirenfordHammerToolController);

// A null list keeps the targets already held. A given list is copied, so later removals have to go
// through RemoveTarget.
void SirenfordHammerToolController::SetTargets(const std::vector<Ref<SirenfordClearable>>* clearables) {
    if (clearables) {
        targets = *clearables;
    } else if (targets.empty()) {
        Log::Error("No targets on {}", Owner().Name());
    }
    m_armed = false;
    // Lets a hammer that was put away be used again.
    m_disabled = false;
    const Vec3 scale = GetTransform().LocalScale();
    Tweens::NewSequence(GetTransform())
        .Append(Tweens::Scale(GetTransform(), scale * kBumpScale, bumpDuration / 2))
        .Append(Tweens::Scale(GetTransform(), scale, bumpDuration / 2))
        .OnComplete(this, [this] {
            m_armed = true;
            isAnimLocked = false;
        });
}

void SirenfordHammerToolController::OnTouchBegan(Vec3) {
    // Under the lock the tweens are left alone, because their completion is what clears the lock.
    if (!isAnimLocked) Tweens::Kill(GetTransform());
}

void SirenfordHammerToolController::OnTouchUpdated(Vec3 worldPos) {
    if (isAnimLocked || !pivot || !outToolTransform) return;
    // Measured from where the pivot is now, not from the finger. With the default limits, 1.5
    // units to the right give half the swing, -35 degrees, and 1.5 to the left give 35.
    // hammerMaxRotationDistance must be above zero, as it bounds the clamp and divides below.
    const float d = std::clamp(pivot->Position().x - outToolTransform->Position().x, -hammerMaxRotationDistance,
                               hammerMaxRotationDistance);
    Tweens::Move(pivot, Vec3(worldPos.x, worldPos.y, 0), hammerAcceleration).WithTarget(GetTransform());
    const float angle = d / hammerMaxRotationDistance * hammerMaxAngle;
    Tweens::Rotate(pivot, angle, hammerAcceleration).WithTarget(GetTransform());
    if (const Ref<SirenfordClearable> target = GetOverlappedTarget(impactTransform->Position())) {
        HitTarget(target);
        // Locked until the return ends, so further updates can't strike the same target again on
        // the way back.
        BackToNormal(true);
    }
}

/// Only an armed hammer is let go: not one whose arming bump is still under way, nor one that has been put away.
void SirenfordHammerToolController::OnTouchEnded(Vec3, float, float) {
    lastTarget = nullptr;
    if (!m_armed || m_disabled) return;
    // Not locked, so a new touch can catch the hammer on its way back.
    BackToNormal(false);
}

void SirenfordHammerToolController::HitTarget(Ref<SirenfordClearable> target) {
    if (!target) return;
    target->GetHit();
    // Tested again because the hit may have cleared and destroyed the target.
    if (target) lastTarget = target->GetTransform();
}

void SirenfordHammerToolController::BackToNormal(bool animLocked) {
    isAnimLocked = animLocked;
    if (!pivot || !outToolTransform) return;
    Tweens::NewSequence(GetTransform())
        .Append(Tweens::MoveLocal(pivot, outToolTransform->LocalPosition(), backDuration))
        .Join(Tweens::RotateLocal(pivot, 0.f, backDuration))
        .OnComplete(this, [this] {
            // A return that ends after Disable must not unlock the hammer.
            if (!m_disabled) isAnimLocked = false;
        });
}

void SirenfordHammerToolController::Disable() {
    isAnimLocked = true;
    m_disabled = true;
    if (BaseParent) GetTransform().SetParent(BaseParent);
    if (armPivot) TweenQYExtensions::DOMakeObjectDisappear(armPivot, hammerSprite, kFadeSeconds);
}

// The first match in list order wins where areas overlap; lost targets and those without a
// collider are passed over.
Ref<SirenfordClearable> SirenfordHammerToolController::GetOverlappedTarget(Vec3 point) const {
    for (const Ref<SirenfordClearable>& target : targets) {
        const Ref<Collider> area = target ? target->Collider() : nullptr;
        if (area && area->Contains(Vec2(point))) return target;
    }
    return nullptr;
}

}  // namespace Sirenford
