/*
 * Runs a gate that asks for a year of birth and lets only a grown-up's year pass. Keys append to
 * `m_digits`, ShowYear draws it, and the fourth digit starts Judge. From then on IsTyping is
 * false, which holds back the digit, undo and reset buttons until ResetAnswer empties the year.
 * Judge either rewards the answer, or refuses it and then clears the year or closes the gate.
 */
#include "app_shell/parents/calculator_verification_birthdate.h"

#include <fmt/ranges.h>

#include "app_shell/ui/popups/popup_pelloc_animation.h"
#include "app_shell/ui/shell_sound.h"
#include "engine/device/clock.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr size_t kYearDigits = 4;
constexpr int kEarliestYear = 1904;
constexpr int kOldestChildYears = 12;

}  // namespace

void CalculatorVerificationBirthdate::Describe(Type<CalculatorVerificationBirthdate>& type) {
    using Self = CalculatorVerificationBirthdate;
    type.Base<ParentsVerification>();
    type.Field("m_yearOutputText", &Self::m_yearOutputText).Required();
    type.Field("m_pellocAnimation", &Self::m_pellocAnimation).Required();
    type.Field("m_numberButtonsFromZeroToNine", &Self::m_numberButtonsFromZeroToNine).Required();
    type.Field("m_resetButton", &Self::m_resetButton);
    type.Field("textOutputColor", &Self::textOutputColor);
    type.Field("goodFeedbackColor", &Self::goodFeedbackColor);
    type.Field("badFeedbackColor", &Self::badFeedbackColor);
    type.Operation("RemoveLastNumber", &Self::RemoveLastNumber);
}
ENGINE_REGISTER(CalculatorVerificationBirthdate);

void CalculatorVerificationBirthdate::Wake() {
    ParentsVerification::Wake();
    RegisterAsGate();
    for (int digit = 0; digit < std::ssize(m_numberButtonsFromZeroToNine); ++digit) {
        // The button's place in the list is its digit; it is captured by value because the loop
        // variable is gone when the tap comes.
        ButtonWiring::Add(m_numberButtonsFromZeroToNine[digit], {this, [this, digit] { AddNumberToYear(digit); }});
    }
    ButtonWiring::Add(m_resetButton, {this, [this] {
                                          if (IsTyping()) ResetAnswer();
                                      }});
}

bool CalculatorVerificationBirthdate::IsGoodAnswer(int year) const {
    // Only years are compared, and the age must be above 12: in 2024, 2011 passes and 2012 does
    // not. The lower bound turns away years such as 1000.
    return year >= kEarliestYear && Clock::Today().year - year > kOldestChildYears;
}

void CalculatorVerificationBirthdate::AskQuestion() {
    // Tries are counted for each question, not over the life of the gate.
    m_triedTimes = 0;
    ButtonWiring::SetInteractable(m_numberButtonsFromZeroToNine, true);
    ResetAnswer();
}

bool CalculatorVerificationBirthdate::IsTyping() const { return TakesAnswers() && m_digits.size() < kYearDigits; }

void CalculatorVerificationBirthdate::ResetAnswer() {
    m_digits.clear();
    // A tween still running on the text could otherwise go on changing it after the reset.
    Tweens::Kill(m_yearOutputText);
    m_yearOutputText->color = textOutputColor;
    ShowYear();
}

void CalculatorVerificationBirthdate::ShowYear() {
    // "19" becomes "19__" and is shown as "1 9 _ _". More than four digits would make the unsigned
    // difference wrap round; IsTyping prevents that.
    const std::string places = m_digits + std::string(kYearDigits - m_digits.size(), '_');
    m_yearOutputText->SetText(fmt::to_string(fmt::join(places, " ")));
}

void CalculatorVerificationBirthdate::AddNumberToYear(int digit) {
    if (!IsTyping()) return;
    PlayShellSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    // A year cannot start with zero, so the key sounds but adds nothing.
    if (digit == 0 && m_digits.empty()) return;
    m_digits += std::to_string(digit);
    ShowYear();
    if (m_digits.size() == kYearDigits) StartRoutine(Judge());
}

void CalculatorVerificationBirthdate::RemoveLastNumber() {
    if (!IsTyping() || m_digits.empty()) return;
    PlayShellSound(&SoundManagerSettings::PlayCalculatorUndoSound);
    m_digits.pop_back();
    ShowYear();
}

Routine CalculatorVerificationBirthdate::Judge() {
    // Counted before judging, so a right first answer is reported as try 1.
    ++m_triedTimes;
    if (IsGoodAnswer(std::stoi(m_digits))) {
        co_await Reward(m_yearOutputText, goodFeedbackColor, m_pellocAnimation, m_triedTimes, QY::TestType::birthdate);
    } else {
        co_await Refuse(m_yearOutputText, badFeedbackColor, m_numberButtonsFromZeroToNine);
        // Comes after the wait, as clearing the digits opens the keypad for typing again. The last
        // allowed try closes the gate instead.
        m_triedTimes < kMaxTries ? ResetAnswer() : Close();
    }
}
