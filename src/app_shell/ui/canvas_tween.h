#pragma once

namespace Engine {
class CanvasGroup;
}

namespace QY {

/// How a canvas slides in once it has faded in. The sideways ones are named for where the slide heads.
enum class CanvasTween { none, fromRight, fromLeft, fromTop, fromBottom, fromRandom };

}  // namespace QY
