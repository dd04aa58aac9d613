/*
 * Turns a press on a cell into an item held under the finger. The press makes the copy, the start
 * of a drag and then each frame's first touch move it, and the release hands it over and forgets
 * it, so the next press makes a fresh one.
 */
#include "worlds/dunmarrow/garage_and_minigames/build_game/item_ui_model.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/abstract_item_model.h"

using namespace Engine;

namespace DM {

void ItemUIModel::Describe(Type<ItemUIModel>& type) {
    type.Field("iconImage", &ItemUIModel::iconImage).Required();
    type.Field("linkedTemplate", &ItemUIModel::linkedTemplate);
}
ENGINE_REGISTER(ItemUIModel);

void ItemUIModel::Show(const BuildGameConfiguration::Item& item) {
    iconImage->sprite = item.icon;
    linkedTemplate = item.template_;
}

AbstractItemModel& ItemUIModel::HeldCopy() {
    // A press and the drag that follows it share one copy, because the second call finds what the
    // first made.
    if (!m_templateInstance) m_templateInstance = Instantiate(linkedTemplate)->GetComponent<AbstractItemModel>();
    m_templateInstance->SetEnabled(true);
    return *m_templateInstance;
}

void ItemUIModel::OnPointerDown(const PointerEvent& pointer) {
    HeldCopy().OnUIClick(AbstractItemModel::WorldPoint(pointer.position));
}

void ItemUIModel::OnBeginDrag(const PointerEvent& pointer) {
    HeldCopy().OnUIDragBegin(AbstractItemModel::WorldPoint(pointer.position));
}

void ItemUIModel::Update() {
    if (!m_templateInstance || Input::Touches().empty()) return;
    m_templateInstance->GetTransform().SetPosition(
        {AbstractItemModel::WorldPoint(Input::Touches().front().position), 0});
}

void ItemUIModel::OnPointerUp(const PointerEvent& pointer) {
    // The reference is emptied before the call, so Update no longer moves the copy and a further
    // release does nothing.
    if (const Ref<AbstractItemModel> copy = std::exchange(m_templateInstance, nullptr)) {
        copy->OnUIEndDrag(AbstractItemModel::WorldPoint(pointer.position));
    }
}

}  // namespace DM
