/*
 * Swaps a rectangle's anchored position, and its size if one is given, when the object is enabled
 * on a long enough screen. The change can then be passed on to other components of this type,
 * which apply theirs without looking at the screen.
 */
#include "app_shell/widgets/replace_rect_transform_for_iphone_x.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"

using namespace Engine;
using namespace QY::Functions;

void ReplaceRectTransformForIphoneX::Describe(Type<ReplaceRectTransformForIphoneX>& type) {
    using Self = ReplaceRectTransformForIphoneX;
    type.Field("setWhenEnablingObject", &Self::setWhenEnablingObject);
    type.Field("anchoredPos", &Self::anchoredPos);
    type.Field("sizeDelta", &Self::sizeDelta);
    type.Field("updateAfterThis", &Self::updateAfterThis);
    type.Operation("SetValuesForIphoneX", &Self::SetValuesForIphoneX);
}
ENGINE_REGISTER(ReplaceRectTransformForIphoneX);

void ReplaceRectTransformForIphoneX::OnEnable() {
    // Without a main camera nothing happens until the next time it is enabled.
    if (!setWhenEnablingObject || !QY::Constants::Cam::Main()) return;
    if (ScreenInfo::GetAspectRatio() >= ScreenInfo::kIphoneXReferenceMinSize) SetValuesForIphoneX();
}

void ReplaceRectTransformForIphoneX::SetValuesForIphoneX() {
    if (const Ref<RectTransform> rect = RectTransform::Of(*this)) {
        rect->SetAnchoredPosition(anchoredPos);
        // A size of (300, 0) leaves both sides as they were, not just the height.
        if (sizeDelta.x != 0 && sizeDelta.y != 0) rect->SetSizeDelta(sizeDelta);
    }
    if (!updateAfterThis.empty()) StartRoutine(SetValuesForOthers());
}

Routine ReplaceRectTransformForIphoneX::SetValuesForOthers() {
    co_await NextFrame{};
    // A copy, because the list may hold this component.
    for (const auto& other : std::vector(updateAfterThis)) {
        // This must come before the call, which starts another routine if the list has entries.
        // Two components naming each other would otherwise go on setting each other off.
        other->updateAfterThis.clear();
        other->SetValuesForIphoneX();
    }
}
