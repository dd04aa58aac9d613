/*
 * Moves its object to targetPoint with the collider switched off, spawns an optional effect on the
 * way and, if asked, walks it back to where it stood at wake-up. Wake checks the references once
 * and Execute relies on that result, so a run can't begin before Wake or while another is going.
 * Both ways out of Run pass through Finish, which makes the object available again.
 */
#include "worlds/peekwood/run_away.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/math.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
constexpr float kDefaultFxScale = 2.7794557f;
}

void RunAway::Describe(Type<RunAway>& type) {
    type.Field("collider", &RunAway::collider);
    type.Field("animation", &RunAway::animation);
    type.Field("targetPoint", &RunAway::targetPoint);
    type.Field("fx", &RunAway::fx);
    type.Field("actionAnimation", &RunAway::actionAnimation);
    type.Field("walkAnimation", &RunAway::walkAnimation);
    type.Field("idleAnimation", &RunAway::idleAnimation);
    type.Field("fxScale", &RunAway::fxScale);
    type.Field("returnToStartPosition", &RunAway::returnToStartPosition);
    type.Field("runAwaySpeed", &RunAway::runAwaySpeed);
    type.Field("returnToStartSpeed", &RunAway::returnToStartSpeed);
    type.Operation("Execute", &RunAway::Execute);
}
ENGINE_REGISTER(RunAway);

void RunAway::Wake() {
    // A missing reference leaves the flag false, and Execute then does nothing. The start position
    // is read once, so the way back aims at the same spot on every run.
    m_referencesAreValid = collider && animation && targetPoint;
    if (m_referencesAreValid) m_startPosition = GetTransform().Position();
}

void RunAway::Execute() {
    if (m_referencesAreValid && !m_isAnimating) StartRoutine(Run());
}

Routine RunAway::Run() {
    m_isAnimating = true;
    collider->SetEnabled(false);
    animation->SetAnimation(0, actionAnimation, true);
    const float seconds =
        QY::Functions::Math::GetDurationFromDistance(m_startPosition, targetPoint->Position(), runAwaySpeed);
    Tween run;
    if (!Tweens::IsTweening(collider->GetTransform())) run = Tweens::Move(this, targetPoint->Position(), seconds);
    if (fx) {
        const Ref<SceneObject> dust = Instantiate(
            fx,
            {.parent = GetTransform(), .position = GetTransform().Position(), .rotation = GetTransform().Rotation()});
        // A zero scale means none was chosen. The default is written back to the field, so later
        // runs find it filled in.
        if (fxScale == Vec3(0)) fxScale = Vec3(kDefaultFxScale);
        dust->GetTransform().SetLocalScale(fxScale);
        // The effect lasts as long as the computed dash: 8 units at speed 4 give 2 seconds.
        Destroy(dust, seconds);
    }
    co_await Seconds(0.1);
    // The way back starts once the dash is over, or the animal would turn round before it got anywhere.
    co_await run;
    if (!returnToStartPosition) co_return Finish();
    animation->SetAnimation(0, walkAnimation, true);
    // Half a turn to face the way back. The same half turn after the walk restores the first
    // facing.
    GetTransform().Rotate({0, 180, 0});
    co_await Tweens::Move(this, m_startPosition, returnToStartSpeed);
    animation->SetAnimation(0, idleAnimation, true);
    GetTransform().Rotate({0, 180, 0});
    Finish();
}

void RunAway::Finish() {
    collider->SetEnabled(true);
    m_isAnimating = false;
}

}  // namespace PEEKWOOD
