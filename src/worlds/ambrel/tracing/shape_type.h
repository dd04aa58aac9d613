#pragma once

namespace VBAMBREL {

/// How a stroke shows where the finger went: decorations dropped along it, or a drawn line (which may drop some too).
enum class ShapeType { Instantiation, LineRenderer };

}  // namespace VBAMBREL
