/*
 * Runs a keypad gate: AskQuestion picks an operation, AddResultValue appends a digit, and Judge
 * looks at the typed text after each one. Redraw shows the operation with what `m_typed` holds, so
 * it follows every change of that string. A right answer passes at once; a wrong one is refused
 * only at full length, and the same question then stands again with nothing typed.
 */
#include "app_shell/parents/calculator_verification.h"

#include "app_shell/ui/shell_sound.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;

namespace {

// Both the most digits that can be typed and the length at which a wrong answer is final, so
// results must lie between 0 and 99.
constexpr size_t kJudgedLength = 2;  ///< digits
constexpr float kSpinSeconds = 0.5f, kSqueezeSeconds = 0.1f;

/// Zero comes after nine, as on the keypad.
float KeyPitch(int digit) { return 0.1f + 0.05f * (digit == 0 ? 10 : digit); }

}  // namespace

void CalculatorVerification::Describe(Type<CalculatorVerification>& type) {
    type.Base<ParentsVerification>();
    type.Field("outputText", &CalculatorVerification::outputText).Required();
    type.Field("numbersParent", &CalculatorVerification::numbersParent).Required();
    type.Field("undoButton", &CalculatorVerification::undoButton);
    type.Field("autoGenerate", &CalculatorVerification::autoGenerate);
    type.Field("possibleOperations", &CalculatorVerification::possibleOperations);
    type.Operation("AddResultValue", &CalculatorVerification::AddResultValue);
}
ENGINE_REGISTER(CalculatorVerification);

void CalculatorVerification::Wake() {
    ParentsVerification::Wake();
    if (mainPanel) m_numberButtons = mainPanel->GetComponentsInChildren<Button>(Inactive::Include);
    // A key's place among the children is its digit, so reordering them changes the labels.
    for (int digit = 0; digit < numbersParent->ChildCount(); ++digit) SetUpKey(*numbersParent->Child(digit), digit);
    ButtonWiring::Add(undoButton, {this, &CalculatorVerification::Undo});
}

void CalculatorVerification::SetUpKey(Transform& key, int digit) {
    if (const Ref<Text> label = key.GetComponentInChildren<Text>(Inactive::Include)) {
        label->SetText(std::to_string(digit));
    } else {
        Log::Error("Make sure that numbersParent childs have all a Text component and a button component");
    }
    const auto spin = [&key, turn = Tween()]() mutable {
        turn.Complete();  // or a second tap would leave the key askew
        turn = Tweens::RotateBy(key, 360.f, kSpinSeconds).Easing(Ease::InOutSine);
    };
    // Adds the spin only; the digit itself comes through the key's binding to AddResultValue.
    if (const Ref<Button> button = key.GetComponent<Button>()) button->onClick.Add(this, spin);
}

void CalculatorVerification::AskQuestion() {
    if (autoGenerate || possibleOperations.empty()) {
        chosenOperation.SetValues();
    } else {
        const int count = static_cast<int>(possibleOperations.size());
        chosenOperation = possibleOperations[QY::DataManager::GetRandomRange(0, count)];
    }
    m_typed.clear();
    // A refused answer switches the keys off for a moment, so a new question makes sure they are
    // on.
    ButtonWiring::SetInteractable(m_numberButtons, true);
    Redraw();
}

void CalculatorVerification::AddResultValue(int value) {
    // At full length further digits are ignored until OnBadAnswer has cleared the text.
    if (!TakesAnswers() || m_typed.size() >= kJudgedLength) return;
    PlayShellSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound)->SetPitch(KeyPitch(value));
    // A leading zero would use up one of the two places: "0", "1", "7" gives "17" rather than
    // stopping at "01".
    if (m_typed == "0") m_typed.clear();
    m_typed += std::to_string(value);
    Redraw();
    Judge();
}

void CalculatorVerification::Undo() {
    if (!TakesAnswers()) return;
    if (!m_typed.empty()) m_typed.pop_back();
    PlayShellSound(&SoundManagerSettings::PlayCalculatorUndoSound);
    Redraw();
}

void CalculatorVerification::Redraw() { outputText->SetText(chosenOperation.Line(m_typed.empty() ? "?" : m_typed)); }

void CalculatorVerification::Judge() {
    // With a result of 20, "2" is wrong but still short, so nothing happens; "20" passes and "21"
    // is refused. The text is never empty here, which `stoi` needs.
    if (IsGoodAnswer(std::stoi(m_typed))) {
        AcknowledgeGoodAnswer();
        Pass();
    } else if (m_typed.size() >= kJudgedLength) {
        StartRoutine(OnBadAnswer());
    }
}

Routine CalculatorVerification::OnBadAnswer() {
    AcknowledgeBadAnswer({.squeezeSeconds = kSqueezeSeconds, .tiltSeconds = 0.05f, .tilts = 3});
    ButtonWiring::SetInteractable(m_numberButtons, false);
    // Waits 0.2 seconds with the keys off, so the wrong answer stays in view before it is cleared.
    co_await Seconds(2 * kSqueezeSeconds);
    ButtonWiring::SetInteractable(m_numberButtons, true);
    m_typed.clear();
    Redraw();
}
