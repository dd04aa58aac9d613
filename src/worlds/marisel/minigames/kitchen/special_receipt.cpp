/*
 * Decides whether the ingredients in a controller's soup meet a special receipt. InConditions
 * lends the controller to each condition and then asks it; InCondition reads the soup through that
 * pointer, so the controller must be set first and still be alive.
 */
#include "framework/core/logger.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"

using namespace Engine;

namespace WX {

using Receipt = MinigameSimmerlyController::SpecialReceipt;

void Receipt::Condition::Describe(Type<Condition>& type) {
    type.Field("ingredientName", &Condition::ingredientName);
    type.Field("condition", &Condition::condition);
    type.Field("ingredientNumber", &Condition::ingredientNumber);
}

void Receipt::Describe(Type<Receipt>& type) {
    type.Field("receiptName", &Receipt::receiptName);
    type.Field("specialReceiptRessourceSpritePath", &Receipt::specialReceiptRessourceSpritePath);
    type.Field("scale", &Receipt::scale);
    type.Field("conditions", &Receipt::conditions);
}

bool Receipt::InConditions(const MinigameSimmerlyController& owner) {
    // Without this a receipt with no conditions would match whatever is in the pot, since the
    // result below starts as true.
    if (conditions.empty()) return false;
    bool all = true;
    for (size_t i = 0; i < conditions.size(); ++i) {
        conditions[i].SetController(&owner);
        const bool holds = conditions[i].InCondition();
        QY::Trace("Debug", "condition: {} is: {}", i, holds);
        // The loop does not stop at the first failure, so the trace shows the outcome of each
        // condition.
        all = all && holds;
    }
    return all;
}

bool Receipt::Condition::InCondition() const {
    if (!controller) {
        QY::Trace("Debug", "controller not found! returning false");
        return false;
    }
    // Stays 0 when the named ingredient is missing, so Equal with a number of 0 holds for an
    // absent one.
    int count = 0;
    bool present = false, only = true;
    for (const auto& entry : controller->IngredientsInSoup()) {
        const bool named = entry.name == ingredientName;
        if (named) {
            count = entry.number;
            present = true;
        }
        // Entries of other ingredients whose number is 0 do not spoil OnlyContain.
        if (entry.number >= 1 && !named) only = false;
    }
    switch (condition) {
        case ConditionType::BiggerOrEqualThan:
            return count > ingredientNumber;
        case ConditionType::Equal:
            return count == ingredientNumber;
        case ConditionType::SmallerOrEqualThan:
            return count < ingredientNumber;
        case ConditionType::OnlyContain:
            return only;
        case ConditionType::NotContain:
            return !present;
    }
    // Reached only by a value that matches none of the cases, which then fails the receipt.
    return false;
}

}  // namespace WX
