#pragma once

#include <string_view>

/// The places at which painting could be measured. Nothing is sent.
namespace VBSCRIVEL::Analytics {

inline constexpr char kEventPrefix[] = "scrivel";

using Text = std::string_view;

inline void ResetAnalyticsCounter() {}
inline void SendEvent_ToolSelected(Text /*toolName*/, Text /*eventPrefix*/) {}
inline void SendEvent_ColorSelected(Text /*colorName*/, Text /*eventPrefix*/) {}
inline void SendEvent_StickerSelected(Text /*stickerName*/, Text /*eventPrefix*/) {}
inline void SendEvent_LineDrawn(Text /*colorName*/, float /*duration*/, int /*positionCount*/, Text /*eventPrefix*/) {}
inline void SendEvent_InstantiationDone(Text /*stickerName*/, bool /*singleInstantiation*/, Text /*eventPrefix*/) {}
inline void SendEvent_ScrivelComplete(float /*duration*/, Text /*eventPrefix*/) {}

}  // namespace VBSCRIVEL::Analytics
