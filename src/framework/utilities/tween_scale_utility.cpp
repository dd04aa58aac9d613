/*
 * Scales a list of objects up with tweens and puts them back without any. ScaleUp saves the scales
 * it finds, and ScaleAll collects the tweens it launches; ScaleDown uses up both lists. The
 * derived component adds a delayed ScaleUp and a flag, polled on each update, that replays the
 * growth from zero.
 */
#include "framework/utilities/tween_scale_utility.h"

#include "engine/tween/tweens.h"

using namespace Engine;

void TweenScaleUtility::Describe(Type<TweenScaleUtility>& type) {
    type.Base<Component>();
    type.Field("objects", &TweenScaleUtility::objects);
    type.Field("targetScale", &TweenScaleUtility::targetScale);
    type.Field("animationDuration", &TweenScaleUtility::animationDuration);
    type.Operation("ScaleToZero", &TweenScaleUtility::ScaleToZero);
    type.Operation("ScaleUp", &TweenScaleUtility::ScaleUp);
    type.Operation("ScaleDown", &TweenScaleUtility::ScaleDown);
}
ENGINE_REGISTER(TweenScaleUtility);

void TweenScaleUtility::ScaleToZero() { ScaleAll(Vec3(0), 0); }

void TweenScaleUtility::ScaleUp() {
    // Saved before the tweens are launched, since ScaleDown can put back only what is stored here.
    // Null objects are skipped.
    m_startScaleList.clear();
    for (const Ref<SceneObject>& object : objects) {
        if (object) m_startScaleList.emplace_back(object->GetTransform(), object->GetTransform().LocalScale());
    }
    ScaleAll(targetScale, animationDuration);
}

void TweenScaleUtility::ScaleDown() {
    // The tweens stop first, or a running one could overwrite the restored scale. Both lists are
    // emptied as they are read, so a second ScaleDown in a row changes nothing.
    for (const Tween& tween : std::exchange(m_tweenerList, {})) tween.Kill();
    for (const auto& [transform, scale] : std::exchange(m_startScaleList, {})) {
        if (transform) transform->SetLocalScale(scale);
    }
}

void TweenScaleUtility::ScaleAll(Vec3 scale, float seconds) {
    // Finished tweens are dropped so that repeated calls don't pile them up; the others stay for
    // ScaleDown to kill.
    std::erase_if(m_tweenerList, [](const Tween& tween) { return tween.IsDone(); });
    for (const Ref<SceneObject>& object : objects) {
        if (object) m_tweenerList.push_back(Tweens::Scale(object, scale, seconds));
    }
}

void TweenScaleUtilityWithDelay::Describe(Type<TweenScaleUtilityWithDelay>& type) {
    type.Base<TweenScaleUtility>();
    type.Field("reset", &TweenScaleUtilityWithDelay::reset);
    type.Field("scaleUpDelay", &TweenScaleUtilityWithDelay::scaleUpDelay);
    type.Operation("ScaleUpWithDelay", &TweenScaleUtilityWithDelay::ScaleUpWithDelay);
}
ENGINE_REGISTER(TweenScaleUtilityWithDelay);

void TweenScaleUtilityWithDelay::ScaleUpWithDelay() {
    if (!m_pendingScaleUp.IsRunning()) m_pendingScaleUp = StartRoutine(WaitAndScaleUp());
}

void TweenScaleUtilityWithDelay::Update() {
    // Reading the flag also clears it, so setting it once gives one replay.
    if (!std::exchange(reset, false)) return;
    ScaleToZero();
    ScaleUp();
}

Routine TweenScaleUtilityWithDelay::WaitAndScaleUp() {
    co_await Seconds(scaleUpDelay);
    ScaleUp();
}
