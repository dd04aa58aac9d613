#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"

/// The way in for the window, the scripted player and tests. What is fed shows in Input from the next frame on.
namespace Engine::InputFeed {

/// The feeder's own name for a finger: any number that stays the same from Press to Release.
using Pointer = std::int64_t;

void Press(Pointer pointer, Vec2 position);
/// Does nothing for a pointer that is not down, and neither does Release.
void Move(Pointer pointer, Vec2 position);
void Release(Pointer pointer);
void Hover(std::optional<Vec2> position);

void PressKey(Key key);
void ReleaseKey(Key key);

/// Cancels every finger and lifts every key, for when their releases will go to another window.
void CancelAll();

}  // namespace Engine::InputFeed
