#pragma once

#include "engine/ui/button.h"

/// Writes a value into a shared variable: at start, when enabled, on a button's click, or when data calls `SetValue`.
class SetModularVariableValueBase : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetModularVariableValueBase>& type);

    virtual void SetValue() = 0;

    bool setAtStart = true;
    bool setOnEnabled = false;
    Engine::Ref<Engine::Button> setOnButtonClicked;

private:
    void OnEnable() override;
    void Start() override;
};

/// The steps that all setters share.
namespace ModularSetter {

/// The source's value if it is both wanted and set, else the fixed one.
template <class Variable, class T>
T Choose(bool useSource, const Engine::AssetRef<Variable>& source, const T& fixed) {
    return useSource && source ? source->RuntimeValue() : fixed;
}

/// With `alsoInitial`, the value outlasts the variable's next reset.
template <class Variable, class T>
void Write(Variable& target, const T& value, bool alsoInitial) {
    if (alsoInitial) target.InitialValue = value;
    target.SetRuntimeValue(value);
}

}  // namespace ModularSetter
