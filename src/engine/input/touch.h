#pragma once

#include "engine/math/vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
///
/// Every finger is listed as Began in one frame and as Ended or Canceled in a later one, however short the touch.
struct Touch {
    int id = 0;  ///< The lowest number that was free when the finger came down; the mouse counts as a finger.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Movement since the previous frame.
    Vec2 startPosition{};

    /// True in the finger's last frame. A touch is canceled, not ended, when the app loses the focus.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Engine
