#pragma once

#include <optional>
#include <span>

#include "engine/input/touch.h"

namespace Engine {

/// The keys that the app listens to. A device's back button is Escape.
enum class Key { Escape, Tab, Left, Right, Up, Down, LeftControl };

/// This frame's fingers and keys. The answers stay the same for the whole frame, whoever asks and in whichever phase.
namespace Input {

/// No more fingers than this are followed at once, so every id is below it.
inline constexpr int kMaxTouches = 10;

/// The fingers in the order in which they came down. The span is good until the next frame.
std::span<const Touch> Touches();
/// The finger with this id, or null.
const Touch* FindTouch(int id);

/// Where the mouse points, pressed or not; nothing on a touch screen, or while it is outside the window.
std::optional<Vec2> HoverPosition();

/// True for the one frame after the key was pressed.
bool KeyWentDown(Key key);
/// True while the key is down, and for at least one frame.
bool KeyHeld(Key key);

}  // namespace Input
}  // namespace Engine
