#pragma once

#include "app_shell/parents/gate_operation.h"
#include "app_shell/parents/parents_verification.h"

/// The gate on whose keypad the parent types a result. It is the gate only where the UI manager's data says so.
class CalculatorVerification : public ParentsVerification {
public:
    struct Operation : GateOperation {
        Operation() : GateOperation{.firstValue = 13, .secondValue = 7} {}
    };

    static void Describe(Engine::Type<CalculatorVerification>& type);

    bool IsGoodAnswer(int answer) const override { return answer == chosenOperation.Result(); }
    /// Each digit key is bound to this in data.
    void AddResultValue(int value);

    Engine::Ref<Engine::Text> outputText;
    Engine::Ref<Engine::Transform> numbersParent;  ///< its children are the keys, from 0 up
    Engine::Ref<Engine::Button> undoButton;
    bool autoGenerate = true;
    std::vector<Operation> possibleOperations;  ///< asked when `autoGenerate` is off
    Operation chosenOperation;

private:
    void Wake() override;
    void SetUpKey(Engine::Transform& key, int digit);
    void AskQuestion() override;
    void Undo();
    void Redraw();
    void Judge();
    Engine::Routine OnBadAnswer();

    std::string m_typed;
    ButtonWiring::Buttons m_numberButtons;
};
