/*
 * Prints the additions and subtractions that gates ask, with a given answer or placeholder put in,
 * and draws random operands for them.
 */
#include "app_shell/parents/gate_operation.h"

#include <fmt/format.h>

#include "framework/core/data_manager.h"

namespace {

constexpr int kLeastFirstValue = 20, kGreatestFirstValue = 40, kLeastSecondValue = 5, kLeastResult = 10;

// Both ends can be drawn; the added 1 is there because GetRandomRange leaves out its upper bound.
int Between(int least, int greatest) { return QY::DataManager::GetRandomRange(least, greatest + 1); }

}  // namespace

void GateOperation::Describe(Engine::Type<GateOperation>& type) {
    type.Field("firstValue", &GateOperation::firstValue);
    type.Field("operationType", &GateOperation::operationType);
    type.Field("secondValue", &GateOperation::secondValue);
}

std::string GateOperation::Line(std::string_view answer) const {
    const char sign = operationType == OperationType::Substract ? '-' : '+';
    return fmt::format("{} {} {} = {} ", firstValue, sign, secondValue, answer);
}

void GateOperation::SetValues() {
    firstValue = Between(kLeastFirstValue, kGreatestFirstValue);
    // The upper bound follows the first value: after 20 the second is 5 to 10, after 40 it is 5 to
    // 30. So a difference is at least 10 and a sum at most 70.
    secondValue = Between(kLeastSecondValue, firstValue - kLeastResult);
    operationType = Between(0, 1) == 0 ? OperationType::Sum : OperationType::Substract;
}
