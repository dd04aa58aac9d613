#pragma once

#include "framework/input/screen_info.h"

namespace DM {

/// Whether the screen is shaped like a tablet, for which the world's scenes keep a second set of measures.
inline bool IsSmallRatio() {
    return QY::Functions::ScreenInfo::GetAspectRatio() < QY::Functions::ScreenInfo::kRatioChangeSizeValue;
}

}  // namespace DM
