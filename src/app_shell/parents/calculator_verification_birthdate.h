/*
 * Declares a gate that takes a number typed digit by digit instead of a choice of answers. It
 * keeps the digits as text with a count of tries beside them, and joins the shared life of a gate
 * through its overrides of Wake, AskQuestion and IsGoodAnswer.
 */
#pragma once

#include "app_shell/parents/parents_verification.h"

/// The gate that asks for a grown-up's year of birth. Three wrong years close it.
class CalculatorVerificationBirthdate : public ParentsVerification {
public:
    static void Describe(Engine::Type<CalculatorVerificationBirthdate>& type);

    bool IsGoodAnswer(int year) const override;
    void AddNumberToYear(int digit);
    void RemoveLastNumber();

private:
    void Wake() override;
    void AskQuestion() override;
    bool IsTyping() const;
    void ResetAnswer();
    void ShowYear();
    Engine::Routine Judge();

    Engine::Ref<Engine::Text> m_yearOutputText;
    Engine::Ref<PopupPellocAnimation> m_pellocAnimation;
    ButtonWiring::Buttons m_numberButtonsFromZeroToNine;
    Engine::Ref<Engine::Button> m_resetButton;
    Engine::Color textOutputColor, goodFeedbackColor, badFeedbackColor;

    std::string m_digits;
    int m_triedTimes = 0;
};
