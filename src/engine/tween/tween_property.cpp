/*
 * Narrows a property to some of its channels, and starts tweens on properties.
 */
#include "engine/tween/tween_property.h"

#include "engine/tween/detail/property_timeline.h"
#include "engine/tween/detail/tween_runner.h"

namespace Engine {

TweenProperty TweenProperty::Part(int first, int count, TweenKind partKind) const {
    const auto readPart = [read = read, first, count](Object& subject) {
        const Vec4 whole = read(subject);
        // Fills all four channels with the first, so unused ones are defined: `first` 1 and
        // `count` 2 turn (5, 6, 7, 8) into (6, 7, 6, 6).
        Vec4 part(whole[first]);
        for (int i = 1; i < count; ++i) part[i] = whole[first + i];
        return part;
    };
    const auto writePart = [all = *this, first, count](Object& subject, const Vec4& part) {
        // Reads afresh at each write, so changes made meanwhile to the other channels survive.
        Vec4 whole = all.read(subject);
        for (int i = 0; i < count; ++i) whole[first + i] = part[i];
        all.write(subject, whole);
    };
    return {readPart, writePart, partKind, count};
}

Tween Tweens::Animate(Lifetime subject, TweenProperty property, TweenValue to, float seconds) {
    return TweenRunner::Start<PropertyTimeline>(subject, std::move(property), to.channels, seconds);
}

}  // namespace Engine
