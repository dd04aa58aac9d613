/*
 * Holds the setters for numbers, flags, strings and lists of string variables. Their SetValue
 * checks the target, then takes either the fixed value or that of a source variable through
 * Choose, and hands it to Write, which can change the initial value too. The float setter can also
 * spread its write over time, and the float and int setters can reset the target instead.
 * SetModularBoolValueOnClick stands apart from the shared base and listens to the button of its
 * own object.
 */
#include "app_shell/widgets/setters/value_setters.h"

#include "engine/tween/tweens.h"

using namespace Engine;
using namespace ModularSetter;

void SetModularFloat::Describe(Type<SetModularFloat>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("floatVar", &SetModularFloat::floatVar);
    type.Field("resetValue", &SetModularFloat::resetValue);
    type.Field("useModular", &SetModularFloat::useModular);
    type.Field("value", &SetModularFloat::value);
    type.Field("floatValue", &SetModularFloat::floatValue);
    type.Field("tweenValue", &SetModularFloat::tweenValue);
    type.Field("tweenTime", &SetModularFloat::tweenTime);
    type.Field("setInitialValue", &SetModularFloat::setInitialValue);
    type.Operation("ResetToInitial", &SetModularFloat::ResetToInitial);
}
ENGINE_REGISTER(SetModularFloat);

void SetModularFloat::SetValue() {
    if (!floatVar) return Log::Error("{} has no float variable to set", Path());
    if (resetValue) return ResetToInitial();
    // Serves both the direct write and each step of the tween, so with `setInitialValue` on, the
    // initial value moves along with the tween.
    const auto write = [this](float next) { Write(*floatVar, next, setInitialValue); };
    // Read once, here. If `floatValue` changes during the tween, the goal stays as it was.
    const float goal = Choose(useModular, floatValue, value);
    if (!tweenValue) return write(goal);
    // The new tween starts from wherever the old one left the variable. Stopped at 5 on the way
    // from 0 to 10 and sent back to 0, it runs from 5 to 0 and still takes the full `tweenTime`.
    m_tween.Kill();
    m_tween = Tweens::Between(this, floatVar->value(), goal, tweenTime, write);
}

void SetModularInt::Describe(Type<SetModularInt>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("intVar", &SetModularInt::intVar);
    type.Field("resetValue", &SetModularInt::resetValue);
    type.Field("useModular", &SetModularInt::useModular);
    type.Field("value", &SetModularInt::value);
    type.Field("intValue", &SetModularInt::intValue);
    type.Field("setInitialValue", &SetModularInt::setInitialValue);
    type.Operation("SumValue", &SetModularInt::SumValue);
}
ENGINE_REGISTER(SetModularInt);

void SetModularInt::SetValue() {
    if (!intVar) return Log::Error("{} has no int variable to set", Path());
    if (resetValue) return intVar->Reset();
    // With `useModular` on but `intValue` unset, Choose falls back to `value`.
    Write(*intVar, Choose(useModular, intValue, value), setInitialValue);
}

void SetModularBool::Describe(Type<SetModularBool>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("boolean", &SetModularBool::boolean);
    type.Field("useModuler", &SetModularBool::useModuler);
    type.Field("value", &SetModularBool::value);
    type.Field("boolValue", &SetModularBool::boolValue);
    type.Field("setInitialValue", &SetModularBool::setInitialValue);
    // Adds a version that takes a flag to the one without arguments that the base describes. The
    // lambda is needed to pick the overload.
    type.Operation("SetValue", [](SetModularBool& self, bool value) { self.SetValue(value); });
}
ENGINE_REGISTER(SetModularBool);

void SetModularBool::SetValue() {
    if (!boolean) return Log::Error("BOOLEAN COULD NOT BE INIT!");
    Write(*boolean, Choose(useModuler, boolValue, value), setInitialValue);
}

// Stores the flag as the fixed value and then writes as usual. With `useModuler` on and
// `boolValue` set, that variable's value is written and not `newValue`.
void SetModularBool::SetValue(bool newValue) {
    value = newValue;
    SetValue();
}

void SetModularString::Describe(Type<SetModularString>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("stringVariable", &SetModularString::stringVariable);
    type.Field("useModuler", &SetModularString::useModuler);
    type.Field("value", &SetModularString::value);
    type.Field("stringValue", &SetModularString::stringValue);
    type.Field("setAlsoInitialValue", &SetModularString::setAlsoInitialValue);
}
ENGINE_REGISTER(SetModularString);

void SetModularString::SetValue() {
    if (!stringVariable) return Log::Error("{} could not assign its string: it has no variable", Path());
    // `useModuler` is on by default, so the text in `value` is used only if that is switched off
    // or `stringValue` is unset.
    Write(*stringVariable, Choose(useModuler, stringValue, value), setAlsoInitialValue);
}

void SetModularStringVariableArrayVariable::Describe(Type<SetModularStringVariableArrayVariable>& type) {
    using Self = SetModularStringVariableArrayVariable;
    type.Base<SetModularVariableValueBase>();
    type.Field("targetArray", &Self::targetArray);
    type.Field("useModular", &Self::useModular);
    type.Field("values", &Self::values);
    type.Field("sourceArray", &Self::sourceArray);
    type.Field("setAlsoInitialValue", &Self::setAlsoInitialValue);
}
ENGINE_REGISTER(SetModularStringVariableArrayVariable);

void SetModularStringVariableArrayVariable::SetValue() {
    // Only a warning: Choose then falls back to `values`, and the write below still takes place.
    if (useModular && !sourceArray) {
        Log::Warning("Missing source array - SetModularStringVariableArrayVariable.SetValue()");
    }
    // Replaces the whole list. Its entries are references, so the target shares the string
    // variables themselves and does not get copies of their text. Without a target nothing is
    // written.
    if (targetArray) Write(*targetArray, Choose(useModular, sourceArray, values), setAlsoInitialValue);
}

void SetModularBoolValueOnClick::Describe(Type<SetModularBoolValueOnClick>& type) {
    type.Field("boolVariable", &SetModularBoolValueOnClick::boolVariable);
    type.Field("value", &SetModularBoolValueOnClick::value);
    type.Field("inverseValue", &SetModularBoolValueOnClick::inverseValue);
    type.Field("setAlsoInitialValue", &SetModularBoolValueOnClick::setAlsoInitialValue);
    type.Operation("SetValue", &SetModularBoolValueOnClick::SetValue);
}
ENGINE_REGISTER(SetModularBoolValueOnClick);

void SetModularBoolValueOnClick::Start() {
    GetComponent<Button>()->onClick.Add(this, &SetModularBoolValueOnClick::SetValue);
}

void SetModularBoolValueOnClick::SetValue() {
    // With `inverseValue` on, `value` is ignored and the variable flips: IsFalse gives false for a
    // variable that is true, and that is what gets written.
    if (boolVariable) Write(*boolVariable, inverseValue ? boolVariable->IsFalse() : value, setAlsoInitialValue);
}
