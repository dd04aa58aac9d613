/*
 * Copies a list of slot colours onto the skeleton of the same object: when enabled, on request,
 * and in every frame while `update` is set. The list is read afresh on each call, so an edited
 * colour takes effect at the next one.
 */
#include "components/characters/skeleton_slot_color_filling.h"

#include "engine/skeleton/skeleton_animation.h"

using namespace Engine;

void SkeletonSlotColorFilling::SlotNameAndColor::Describe(Type<SlotNameAndColor>& type) {
    type.Field("slotName", &SlotNameAndColor::slotName);
    type.Field("color", &SlotNameAndColor::color);
}

void SkeletonSlotColorFilling::Describe(Type<SkeletonSlotColorFilling>& type) {
    type.Field("update", &SkeletonSlotColorFilling::update);
    type.Field("filledSlots", &SkeletonSlotColorFilling::filledSlots);
    type.Operation("UpdateSlotColors", &SkeletonSlotColorFilling::UpdateSlotColors);
}
ENGINE_REGISTER(SkeletonSlotColorFilling);

void SkeletonSlotColorFilling::UpdateSlotColors() {
    const Ref<SkeletonAnimation> skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return;
    // Entries are applied in order, so if a slot is listed twice the later colour stays.
    for (const auto& [slotName, color] : filledSlots) skeleton->SetSlotColor(slotName, color);
}

void SkeletonSlotColorFilling::Update() {
    if (update) UpdateSlotColors();
}
