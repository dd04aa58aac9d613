/*
 * Runs a multiple-choice gate: it picks an operation from a list, prints it with a question mark
 * and deals the right result and decoys to the buttons. AskQuestion starts each showing with a
 * clean count, and a click goes through Answer to either Reward or OnBadAnswer, which asks again
 * or closes the gate. The index m_currentOperation ties these steps together, so it has to be
 * chosen before the line and the buttons are drawn.
 */
#include "app_shell/parents/calculator_verification_v2.h"

#include "app_shell/ui/popups/popup_pelloc_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;
using QY::DataManager;

namespace {

constexpr int kMaxDraws = 10;
constexpr int kGreatestDecoy = 99;
constexpr int kDecoyOffset = 10;  ///< for a decoy that happens to be right
constexpr float kRecolorSeconds = 0.25f;

}  // namespace

void CalculatorVerificationV2::Describe(Type<CalculatorVerificationV2>& type) {
    type.Base<ParentsVerification>();
    type.Field("m_currentOperationText", &CalculatorVerificationV2::m_currentOperationText).Required();
    type.Field("pellocAnimation", &CalculatorVerificationV2::pellocAnimation).Required();
    type.Field("m_solutionButtons", &CalculatorVerificationV2::m_solutionButtons).Required();
    type.Field("goodFeedbackColor", &CalculatorVerificationV2::goodFeedbackColor);
    type.Field("badFeedbackColor", &CalculatorVerificationV2::badFeedbackColor);
    type.Field("m_operations", &CalculatorVerificationV2::m_operations).Required();
    type.Operation("AssignOperationAndDrawUI", &CalculatorVerificationV2::AssignOperationAndDrawUI);
}
ENGINE_REGISTER(CalculatorVerificationV2);

void CalculatorVerificationV2::Wake() {
    ParentsVerification::Wake();
    RegisterAsGate();
    // Remembered before any feedback tints the line, so that the next question can fade back to
    // it.
    m_defaultColor = m_currentOperationText->color;
}

bool CalculatorVerificationV2::IsGoodAnswer(int answer) const {
    return !m_operations.empty() && answer == m_operations[m_currentOperation].Result();
}

void CalculatorVerificationV2::AskQuestion() {
    m_numberOfBadAnswers = 0;
    // Refuse switches the buttons off and turns them on again only after its flash, so a new
    // showing does not rely on that having finished.
    ButtonWiring::SetInteractable(m_solutionButtons, true);
    AssignOperationAndDrawUI();
}

void CalculatorVerificationV2::AssignOperationAndDrawUI() {
    ChooseOperation();
    m_currentOperationText->SetText(m_operations.at(m_currentOperation).Line("?"));
    Tweens::Tint(m_currentOperationText, m_defaultColor, kRecolorSeconds).Easing(Ease::InOutSine);
    DrawAnswers();
}

void CalculatorVerificationV2::ChooseOperation() {
    const int last = m_currentOperation;
    // Bounded, since a list with one entry would repeat index 0 for ever; after ten draws the same
    // question is accepted.
    for (int draws = 0; draws < kMaxDraws && m_currentOperation == last; ++draws) {
        m_currentOperation = DataManager::GetRandomRange(0, static_cast<int>(m_operations.size()));
    }
}

void CalculatorVerificationV2::DrawAnswers() {
    const int result = m_operations[m_currentOperation].Result();
    const int count = static_cast<int>(m_solutionButtons.size());
    const int goodAnswerIndex = DataManager::GetRandomRange(0, count);
    for (int i = 0; i < count; ++i) {
        int answer = result;
        if (i != goodAnswerIndex) {
            answer = DataManager::GetRandomRange(1, kGreatestDecoy + 1);
            // Keeps just one button right: with a result of 42, a decoy drawn as 42 becomes 52.
            if (answer == result) answer += kDecoyOffset;
        }
        m_solutionButtons[i]->Owner().SetName(fmt::format("Answer{}", answer));
        m_solutionButtons[i]->GetComponentInChildren<Text>(Inactive::Include)->SetText(std::to_string(answer));
        // Replaced, not added, because the buttons are dealt anew for each question and an old
        // handler would still send its old number.
        ButtonWiring::Replace(*m_solutionButtons[i], this, {this, [this, answer] { Answer(answer); }});
    }
}

void CalculatorVerificationV2::Answer(int answer) {
    if (!TakesAnswers()) return;
    const Operation& asked = m_operations[m_currentOperation];
    // The solved line appears after a wrong choice too, for example 30 + 12 = 42 when 52 was
    // clicked.
    m_currentOperationText->SetText(asked.Line(std::to_string(asked.Result())));
    StartRoutine(IsGoodAnswer(answer) ? Reward(m_currentOperationText, goodFeedbackColor, pellocAnimation,
                                               m_numberOfBadAnswers, QY::TestType::operation)
                                      : OnBadAnswer());
}

Routine CalculatorVerificationV2::OnBadAnswer() {
    ++m_numberOfBadAnswers;
    co_await Refuse(m_currentOperationText, badFeedbackColor, m_solutionButtons);
    m_numberOfBadAnswers < kMaxTries ? AssignOperationAndDrawUI() : Close();
}
