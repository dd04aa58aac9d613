/*
 * Advances the look of a dish by one bite per call, by showing masks, swapping pictures or sliding
 * a level to its next position. The three variants share the base's currentIndex, which counts
 * through their lists. Start lets the variant set its first look through OnStart, then may hang
 * the object under its parent. Once a list is used up, further bites change nothing.
 */
#include "worlds/simmerly/recipe_steps/simmerly_eat_updater.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyEatUpdater::Describe(Type<SimmerlyEatUpdater>& type) {
    type.Field("setParent", &SimmerlyEatUpdater::setParent);
    type.Field("parent", &SimmerlyEatUpdater::parent);
    type.Operation("UpdateEatObjects", [](SimmerlyEatUpdater& self) { self.UpdateEatObjects(); });
}

void SimmerlyEatUpdater::Start() {
    OnStart();
    if (!setParent) return;
    if (const auto to = parent.Transform()) {
        GetTransform().SetParent(to);
        // Zeroed after the reparenting, so the object sits exactly on its new parent.
        GetTransform().SetLocalPosition(Vec3(0));
    }
}

void SimmerlyEatUpdateByMask::Describe(Type<SimmerlyEatUpdateByMask>& type) {
    type.Base<SimmerlyEatUpdater>();
    type.Field("biteMasks", &SimmerlyEatUpdateByMask::biteMasks);
}
ENGINE_REGISTER(SimmerlyEatUpdateByMask);

void SimmerlyEatUpdateByMask::OnStart() {
    for (const auto& mask : biteMasks) {
        if (mask) mask->SetActive(false);
    }
}

void SimmerlyEatUpdateByMask::UpdateEatObjects() {
    if (currentIndex >= int(biteMasks.size())) return;
    // A null entry still uses up a bite, since the index rises either way.
    if (const auto mask = biteMasks[currentIndex]) mask->SetActive(true);
    ++currentIndex;
}

void SimmerlyEatUpdateBySwap::Describe(Type<SimmerlyEatUpdateBySwap>& type) {
    type.Base<SimmerlyEatUpdater>();
    type.Field("swapObjects", &SimmerlyEatUpdateBySwap::swapObjects);
}
ENGINE_REGISTER(SimmerlyEatUpdateBySwap);

void SimmerlyEatUpdateBySwap::OnStart() {
    for (size_t i = 0; i < swapObjects.size(); ++i) {
        if (swapObjects[i]) swapObjects[i]->SetActive(i == 0);
    }
}

// With three objects, bites one and two show objects 1 and 2, bite three hides the last and leaves
// nothing, and bite four returns at once.
void SimmerlyEatUpdateBySwap::UpdateEatObjects() {
    if (currentIndex >= int(swapObjects.size())) return;
    if (const auto now = swapObjects[currentIndex]) now->SetActive(false);
    ++currentIndex;
    if (currentIndex < int(swapObjects.size()) && swapObjects[currentIndex]) swapObjects[currentIndex]->SetActive(true);
}

void SimmerlyEatUpdateByUnfilling::Describe(Type<SimmerlyEatUpdateByUnfilling>& type) {
    using Self = SimmerlyEatUpdateByUnfilling;
    type.Base<SimmerlyEatUpdater>();
    type.Field("transformToMove", &Self::transformToMove).Required();
    type.Field("moveTime", &Self::moveTime);
    type.Field("localPositions", &Self::localPositions);
}
ENGINE_REGISTER(SimmerlyEatUpdateByUnfilling);

void SimmerlyEatUpdateByUnfilling::OnStart() {
    if (localPositions.empty()) return;
    transformToMove->SetLocalPosition(Vec3(localPositions.front(), 0));
    // Position 0 is the full level set just above, so the first bite has to go to position 1.
    // Three positions therefore make two bites.
    currentIndex = 1;
}

void SimmerlyEatUpdateByUnfilling::UpdateEatObjects() {
    if (currentIndex >= int(localPositions.size())) return;
    Tweens::MoveLocal(transformToMove, Vec3(localPositions[currentIndex], 0), moveTime).Easing(Ease::InOutCirc);
    ++currentIndex;
}

}  // namespace SIMMERLY
