/*
 * Sets its own rectangle's height to an offset plus the heights of a layout's active direct
 * children, as it is enabled and when the operation is called; it does not follow the rows in
 * between.
 */
#include "app_shell/ui/ui_set_height_depending_on_active_panels.h"

using namespace Engine;

void UISetHeightDependingOnActivePanels::Describe(Type<UISetHeightDependingOnActivePanels>& type) {
    type.Base<UiElement>();
    type.Field("verticalGroup", &UISetHeightDependingOnActivePanels::verticalGroup);
    type.Field("heightOffset", &UISetHeightDependingOnActivePanels::heightOffset);
    type.Operation("UpdateHeight", &UISetHeightDependingOnActivePanels::UpdateHeight);
}
ENGINE_REGISTER(UISetHeightDependingOnActivePanels);

void UISetHeightDependingOnActivePanels::UpdateHeight() {
    if (!verticalGroup) return;
    float height = heightOffset;
    for (const Ref<Transform>& row : verticalGroup->GetTransform().Children()) {
        // The spacing counts for each active row, the last included: offset 10, spacing 5 and two
        // rows of 100 give 10 + 105 + 105 = 220.
        if (row->ActiveSelf()) height += verticalGroup->spacing + RectTransform::Of(*row)->Height();
    }
    GetRectTransform().SetLength(kVertical, height);
}
