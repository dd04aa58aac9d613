#pragma once

#include <string>

#include "engine/core/type.h"

/// A sum or a difference that a gate asks.
struct GateOperation {
    enum class OperationType { Sum, Substract };

    static void Describe(Engine::Type<GateOperation>& type);

    int Result() const {
        return operationType == OperationType::Substract ? firstValue - secondValue : firstValue + secondValue;
    }
    /// "30 + 12 = ? "
    std::string Line(std::string_view answer) const;
    /// Draws a question whose result has two digits.
    void SetValues();

    int firstValue = 10;
    OperationType operationType = OperationType::Sum;
    int secondValue = 5;
};
