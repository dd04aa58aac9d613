#pragma once

#include <memory>
#include <optional>

#include "engine/core/type.h"
#include "engine/input/recognizers.h"

/// The gestures that are listening. They report early in the frame, oldest first, and side by side unless one says
/// otherwise. Any of them may be added, reset or removed inside a report.
///
///     m_press = Gestures::Add<LongPressGesture>({this, &Apple::OnPress});
///     m_press->minimumDuration = 0;
///     m_press->BindTo(*this);
namespace Engine::Gestures {

void Adopt(std::unique_ptr<Gesture> gesture, Callback<Gesture&> onState);

/// A new gesture, which listens from the next finger on, until it is removed or the callback's owner is destroyed.
/// The reference tests true for just that long.
template <std::derived_from<Gesture> T>
Ref<T> Add(Callback<T&> onState) {
    auto gesture = std::make_unique<T>();
    const Ref<T> added = gesture.get();
    TypeOf<T>().Stamp(*gesture);
    Adopt(std::move(gesture),
          {onState.Owner(), [onState](Gesture& self) { onState.CallInPlace(static_cast<T&>(self)); }});
    return added;
}

/// Without a further report. Harmless for one that is gone.
void Remove(Ref<Gesture> gesture);

/// Says whether an object under a new finger captures it. No answer leaves the default: interactive UI does.
using CaptureRule = std::optional<bool> (*)(const SceneObject& object);
void SetCaptureRule(CaptureRule rule);

/// An object that passes touches through, with its children, never captures them.
void SetPassThrough(Ref<SceneObject> object, bool passes = true);

/// A gesture unit is about an inch of a small tablet: a fixed share of the screen's height, whatever its resolution.
float PixelsToUnits(float pixels);

}  // namespace Engine::Gestures
