/*
 * Decides when a setter writes, while the derived class's SetValue decides what. With both
 * switches on it writes on enabling and again at start.
 */
#include "app_shell/widgets/setters/set_modular_variable_value_base.h"

using namespace Engine;

void SetModularVariableValueBase::Describe(Type<SetModularVariableValueBase>& type) {
    type.Field("setAtStart", &SetModularVariableValueBase::setAtStart);
    type.Field("setOnEnabled", &SetModularVariableValueBase::setOnEnabled);
    type.Field("setOnButtonClicked", &SetModularVariableValueBase::setOnButtonClicked);
    type.Operation("SetValue", &SetModularVariableValueBase::SetValue);
}

void SetModularVariableValueBase::OnEnable() {
    if (setOnEnabled) SetValue();
}

void SetModularVariableValueBase::Start() {
    if (setAtStart) SetValue();
    // Subscribed once, at start, so a button that is assigned later is not heard.
    if (setOnButtonClicked) setOnButtonClicked->onClick.Add(this, &SetModularVariableValueBase::SetValue);
}
