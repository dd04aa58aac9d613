/*
 * Keeps a list of launched tweens for each object, so that a new one replaces those of its kind
 * and callers can find or cancel them later. The Launch functions build a tween and pass it to
 * Launch, which cuts short the old ones, lists the new one and attaches the callback. Lookups go
 * through ListOf, which drops ended tweens first, and cancelling works on a copy of the list.
 * Lists are keyed by owner, so targets with the same owner share one. An emptied list keeps its
 * entry until it is removed explicitly.
 */
#include "framework/utilities/tween_registry.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace QY {

namespace {

struct Registry {
    Tween::Dictionary SceneObjectTweens;
};

Tween::Dictionary& Objects() { return State<Registry>().SceneObjectTweens; }

/// Ended tweens are dropped on each look, which leaves their completion callbacks free for the callers.
Tween::List& Pruned(Tween::List& list) {
    std::erase_if(list, [](const Engine::Tween& tween) { return tween.IsDone(); });
    return list;
}

// Null means no target or no entry. A list that is found may still be empty after the pruning.
Tween::List* ListOf(Tween::Target object) {
    if (!object) return nullptr;
    const auto entry = Objects().find(object->Owner());
    return entry == Objects().end() ? nullptr : &Pruned(entry->second);
}

/// A copy, because cancelling runs callbacks that launch and cancel in their turn.
template <class Test>
Tween::List NewestFirst(Tween::Target object, Test test) {
    Tween::List found;
    // Launch appends at the back, so walking backwards puts the newest first; CancelTween relies
    // on that.
    if (const Tween::List* list = ListOf(object))
        std::copy_if(list->rbegin(), list->rend(), std::back_inserter(found), test);
    return found;
}

Tween::List OfKind(Tween::Target object, TweenKind kind) {
    return NewestFirst(object, [kind](const Engine::Tween& tween) { return tween.Kind() == kind; });
}

bool Cancel(const Tween::List& tweens, bool callOnComplete) {
    // Cutting short lets the completion callbacks run, whereas killing drops the tween without
    // them.
    for (const Engine::Tween& tween : tweens) callOnComplete ? tween.CutShort() : tween.Kill();
    return !tweens.empty();
}

}  // namespace

Engine::Tween Tween::Launch(Engine::Tween descr, Callback<> onCompleteCallback) {
    // A subject that is no node gives null here. Such a tween still runs and gets its callback,
    // but it replaces nothing and is not listed.
    const Target object = descr.Subject().As<Node>();
    for (const Engine::Tween& replaced : OfKind(object, descr.Kind())) {
        // The callback is copied here, because several tweens may be replaced and the new one
        // still needs it below. The comparison keeps a tween that is already listed from cutting
        // itself short.
        if (replaced != descr) replaced.OnComplete(onCompleteCallback).CutShort();
    }
    // The entry is looked up only after the loop, since callbacks run there may have changed the
    // dictionary. Indexing creates it on an object's first launch.
    if (object) Pruned(Objects()[object->Owner()]).push_back(descr);
    return descr.OnComplete(std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchScale(Target sceneObject, float scaleMultiplier, float time, Callback<> onCompleteCallback) {
    // Multiplies the scale of this moment, even in mid-tween. From 2, a factor of 1.5 aims for 3;
    // launched again at 2.5, it aims for 3.75. The target must not be null.
    const Vec3 targetScale = sceneObject->GetTransform().LocalScale() * scaleMultiplier;
    return LaunchScale(sceneObject, targetScale, time, std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchScale(Target sceneObject, Vec3 targetScale, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::Scale(sceneObject, targetScale, time), std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchRotationZ(Target sceneObject, float targetRotation, float time,
                                     Callback<> onCompleteCallback) {
    // `targetRotation` is the amount to turn by, not the angle to end at.
    return Launch(Tweens::RotateBy(sceneObject, targetRotation, time), std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchMove(Target subject, Vec3 position, float time, Callback<> onCompleteCallback) {
    const Ref<RectTransform> rect = subject.As<RectTransform>();
    // A rect transform is moved by its anchored position, so `position` is in different
    // coordinates for UI and for other objects.
    return Launch(rect ? Tweens::MoveAnchored(rect, position, time) : Tweens::Move(subject, position, time),
                  std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchMoveLocal(Target sceneObject, Vec3 localPosition, float time,
                                     Callback<> onCompleteCallback) {
    return Launch(Tweens::MoveLocal(sceneObject, localPosition, time), std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchAlpha(Target subject, float targetAlpha, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::FadeObject(*subject, targetAlpha, time), std::move(onCompleteCallback));
}

Engine::Tween Tween::LaunchValue(Target sceneObject, float startValue, float endValue, float time,
                                 Callback<> onCompleteCallback) {
    return Launch(Tweens::Between(sceneObject, startValue, endValue, time), std::move(onCompleteCallback));
}

Engine::Tween Tween::OnCompleteLaunchTween(Target go, Vec3 to, float time, TweenKind tweenAction, Ease easeType,
                                           float delay) {
    return Launch(Tweens::Scale(go, to, time)).Easing(easeType).Delay(delay).WithKind(tweenAction);
}

Engine::Tween Tween::OnCompleteLaunchTween(Target go, float to, float time, TweenKind tweenAction, Ease easeType,
                                           float delay) {
    return Launch(Tweens::ScaleX(go, to, time)).Easing(easeType).Delay(delay).WithKind(tweenAction);
}

bool Tween::CancelTweensInSceneObject(Target sceneObject, bool callOnComplete) {
    // The test accepts every tween. The result is false when nothing was running, also for a null
    // target.
    return Cancel(NewestFirst(sceneObject, [](const Engine::Tween&) { return true; }), callOnComplete);
}

bool Tween::CancelTween(Target sceneObject, TweenKind actionType, Callback<> callbackAction) {
    const List tweens = OfKind(sceneObject, actionType);
    // Only the newest tween of the kind is cut short, with the callback added to it. If there is
    // none, the callback is not called.
    if (!tweens.empty()) tweens.front().Then(std::move(callbackAction)).CutShort();
    return !tweens.empty();
}

bool Tween::CancelTween(Target sceneObject, int id, bool callOnComplete) {
    // The id is looked for among this object's tweens only, so the right id with another object
    // cancels nothing.
    return Cancel(NewestFirst(sceneObject, [id](const Engine::Tween& tween) { return tween.Serial() == id; }),
                  callOnComplete);
}

bool Tween::HasTweenOfType(Target sceneObject, TweenKind actionType) {
    return !OfKind(sceneObject, actionType).empty();
}

void Tween::RemoveFromList(Target go, Engine::Tween tween, bool removeSceneObject) {
    List* list = ListOf(go);
    if (!list) return;
    // Only takes the tween off the list; it is not stopped, but can no longer be found or replaced
    // from here.
    std::erase(*list, tween);
    // Erasing the entry destroys the list, so pointers from TweensOfSceneObject must not be used
    // afterwards.
    if (removeSceneObject && list->empty()) Objects().erase(go->Owner());
}

const Tween::Dictionary& Tween::TweensDictionary() {
    // Prunes every list first, but keeps the empty ones. The reference is to the live dictionary,
    // so later launches and cancels show in it.
    for (auto& [object, list] : Objects()) Pruned(list);
    return Objects();
}

// Points into the live dictionary, so copy the list before doing anything that may launch or
// cancel.
const Tween::List* Tween::TweensOfSceneObject(Target go) { return ListOf(go); }

// Forgets the tweens without stopping them; they run on, and their callbacks stay attached.
void Tween::ClearDictionary() { Objects().clear(); }

// Counts dictionary entries, one for each object: three tweens on one object count as 1, and an
// object whose list has run empty still counts.
int Tween::NumberOfActiveTweens() { return static_cast<int>(Objects().size()); }

}  // namespace QY
