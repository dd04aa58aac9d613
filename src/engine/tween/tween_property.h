#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace Engine {

/// How a tween reads and writes what it animates. Both are called only while that object exists.
struct TweenProperty {
    std::function<Vec4(Object&)> read;
    std::function<void(Object&, const Vec4&)> write;
    TweenKind kind = TweenKind::Value;
    int channels = 4;  ///< how many of the four are in use

    /// From a getter and a setter of `Subject`: member functions, or lambdas that take the subject first.
    template <class Subject, class Get, class Set>
    static TweenProperty Of(Get get, Set set, TweenKind kind = TweenKind::Value) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get, Subject&>>;
        return {
            [get](Object& subject) { return TweenValue(std::invoke(get, static_cast<Subject&>(subject))).channels; },
            [set](Object& subject, const Vec4& value) {
                std::invoke(set, static_cast<Subject&>(subject), TweenValue(value).As<T>());
            },
            kind, sizeof(T) / sizeof(float)};
    }

    /// From a public field.
    template <class Subject, class T>
    static TweenProperty Of(T Subject::* field, TweenKind kind = TweenKind::Value) {
        return Of<Subject>(field, [field](Subject& subject, T value) { subject.*field = value; }, kind);
    }

    /// `count` of its channels from `first` on. The others keep whatever value they have at the time.
    TweenProperty Part(int first, int count, TweenKind partKind) const;
};

namespace Tweens {

/// What every shortcut comes down to. Without a subject it warns, and gives a handle that tests false.
Tween Animate(Lifetime subject, TweenProperty property, TweenValue to, float seconds);

}  // namespace Tweens

}  // namespace Engine
