#pragma once

#include <map>
#include <vector>

#include "engine/tween/tweens.h"

namespace QY {

/// Keeps tweens by the scene object that they animate, so that a new one replaces the running one of its kind.
/// A tween leaves the registry as it ends. Where an object is asked for, any of its components will do.
class Tween {
public:
    using Target = Engine::Ref<Engine::Node>;
    using List = std::vector<Engine::Tween>;
    using Dictionary = std::map<Engine::Ref<Engine::SceneObject>, List>;

    /// Registers a tween, and makes `onCompleteCallback` its completion in place of any that it has. The tweens that it
    /// replaces stop without their own completions; `onCompleteCallback` also runs at once for each of them.
    static Engine::Tween Launch(Engine::Tween descr, Engine::Callback<> onCompleteCallback = {});

    /// To the present scale times `scaleMultiplier`.
    static Engine::Tween LaunchScale(Target sceneObject, float scaleMultiplier, float time,
                                     Engine::Callback<> onCompleteCallback = {});
    static Engine::Tween LaunchScale(Target sceneObject, Engine::Vec3 targetScale, float time,
                                     Engine::Callback<> onCompleteCallback = {});
    /// Turns by that many degrees, not to them.
    static Engine::Tween LaunchRotationZ(Target sceneObject, float targetRotation, float time,
                                         Engine::Callback<> onCompleteCallback = {});
    /// Given a `RectTransform` itself, to an anchored position; for anything else, to one in the world.
    static Engine::Tween LaunchMove(Target subject, Engine::Vec3 position, float time,
                                    Engine::Callback<> onCompleteCallback = {});
    static Engine::Tween LaunchMoveLocal(Target sceneObject, Engine::Vec3 localPosition, float time,
                                         Engine::Callback<> onCompleteCallback = {});
    /// Fades the object's canvas group, graphic or renderer.
    static Engine::Tween LaunchAlpha(Target subject, float targetAlpha, float time,
                                     Engine::Callback<> onCompleteCallback = {});
    /// Read the value with `OnValue`.
    static Engine::Tween LaunchValue(Target sceneObject, float startValue, float endValue, float time,
                                     Engine::Callback<> onCompleteCallback = {});
    /// Replaces the running scale tween, but is itself filed under `tweenAction`. A number is the x scale alone.
    static Engine::Tween OnCompleteLaunchTween(Target go, Engine::Vec3 to, float time, Engine::TweenKind tweenAction,
                                               Engine::Ease easeType, float delay);
    static Engine::Tween OnCompleteLaunchTween(Target go, float to, float time, Engine::TweenKind tweenAction,
                                               Engine::Ease easeType, float delay);

    // A cancelled tween stops where it is. Each gives whether there was something to cancel.
    static bool CancelTweensInSceneObject(Target sceneObject, bool callOnComplete = false);
    /// The newest of that kind. Its completion runs, and then `callbackAction`.
    static bool CancelTween(Target sceneObject, Engine::TweenKind actionType, Engine::Callback<> callbackAction = {});
    /// `id` is the tween's `Serial`.
    static bool CancelTween(Target sceneObject, int id, bool callOnComplete);

    static bool HasTweenOfType(Target sceneObject, Engine::TweenKind actionType);
    /// With `removeSceneObject`, an object that has no tween left is forgotten too.
    static void RemoveFromList(Target go, Engine::Tween tween, bool removeSceneObject);
    static const Dictionary& TweensDictionary();
    /// In the order of launching; null for an object that is not registered.
    static const List* TweensOfSceneObject(Target go);
    /// Only forgets the tweens: they keep running.
    static void ClearDictionary();
    /// Counts objects, also those whose tweens have all ended.
    static int NumberOfActiveTweens();
};

}  // namespace QY
