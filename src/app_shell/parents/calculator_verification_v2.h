/*
 * Declares a gate that shows an operation from a given list with buttons for the answers.
 * ParentsVerification asks for a question each time the gate is enabled, and the count of bad
 * answers lasts for that one showing.
 */
#pragma once

#include "app_shell/parents/gate_operation.h"
#include "app_shell/parents/parents_verification.h"

/// The multiple-choice gate. Three wrong answers close it.
class CalculatorVerificationV2 : public ParentsVerification {
public:
    using Operation = GateOperation;

    static void Describe(Engine::Type<CalculatorVerificationV2>& type);

    bool IsGoodAnswer(int answer) const override;
    /// Another question than the last, if there is one.
    void AssignOperationAndDrawUI();

private:
    void Wake() override;
    void AskQuestion() override;
    void ChooseOperation();
    void DrawAnswers();
    void Answer(int answer);
    Engine::Routine OnBadAnswer();

    Engine::Ref<Engine::Text> m_currentOperationText;
    Engine::Ref<PopupPellocAnimation> pellocAnimation;
    ButtonWiring::Buttons m_solutionButtons;
    Engine::Color goodFeedbackColor{0, 1, 0, 1};
    Engine::Color badFeedbackColor{1, 0, 0, 1};
    std::vector<Operation> m_operations;

    // Index into m_operations, kept after a question so that the next one can differ.
    int m_currentOperation = 0;
    int m_numberOfBadAnswers = 0;
    Engine::Color m_defaultColor;
};
