/*
 * Converts screen points for build game items, and settles what becomes of an item when a drag led
 * by the panel ends.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/abstract_item_model.h"

#include "engine/render/camera.h"
#include "framework/core/constants.h"

using namespace Engine;

ENGINE_REGISTER(ItemsUIPanel);

namespace DM {

void AbstractItemModel::Describe(Type<AbstractItemModel>& type) {
    type.Field("UILimit", &AbstractItemModel::UILimit).Required();
    type.Field("gapUILimit", &AbstractItemModel::gapUILimit);
}

Vec2 AbstractItemModel::WorldPoint(Vec2 screenPoint) { return QY::Constants::Cam::Main()->ScreenToPlane(screenPoint); }

void AbstractItemModel::OnUIEndDrag(Vec2 position) {
    // The item's own position decides, not the finger's. With the limit at -3 and a gap of 1, an
    // item at -2.5 is destroyed and `UIDragEnd` is not called.
    if (IsOnUIPanel(GetTransform().Position())) return Destroy(Owner());
    UIDragEnd(position);
}

}  // namespace DM
