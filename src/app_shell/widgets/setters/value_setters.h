/*
 * Declares the setters that put a number, a flag, a string or a list into a shared variable. All
 * but SetModularBoolValueOnClick derive from SetModularVariableValueBase, which calls their
 * SetValue at start, on enabling or on a button's click, as its switches say. The defaults differ
 * between them, so check each class before relying on one.
 */
#pragma once

#include "app_shell/widgets/setters/set_modular_variable_value_base.h"
#include "engine/tween/tween.h"
#include "framework/modular/list_variables.h"

// Each writes its fixed `value`, or with `useModular` that of a second variable. `resetValue` puts the target back to
// its initial value instead.

class SetModularFloat : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularFloat>& type);

    void SetValue() override;
    void ResetToInitial() { floatVar->Reset(); }

    Engine::AssetRef<QY::Modular::FloatVariable> floatVar;
    bool resetValue = false;
    bool useModular = false;
    float value = 0;
    Engine::AssetRef<QY::Modular::FloatVariable> floatValue;
    bool tweenValue = false;
    // Read only when `tweenValue` is on.
    float tweenTime = 0.5f;  ///< seconds
    bool setInitialValue = false;

private:
    // Kept so that the next tween can stop this one before it starts.
    Engine::Tween m_tween;
};

class SetModularInt : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularInt>& type);

    void SetValue() override;
    // Changes the runtime value alone, whatever `setInitialValue` says. With an initial and
    // runtime value of 10, SumValue(5) writes 15, and a reset brings back 10. A negative amount
    // subtracts.
    void SumValue(int amount) { intVar->SetRuntimeValue(intVar->value() + amount); }

    Engine::AssetRef<QY::Modular::IntVariable> intVar;
    bool resetValue = false;
    bool useModular = false;
    int value = 0;
    Engine::AssetRef<QY::Modular::IntVariable> intValue;
    bool setInitialValue = false;
};

class SetModularBool : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularBool>& type);

    void SetValue() override;
    void SetValue(bool newValue);

    Engine::AssetRef<QY::Modular::BoolVariable> boolean;
    bool useModuler = false;
    bool value = false;
    Engine::AssetRef<QY::Modular::BoolVariable> boolValue;
    // On by default, unlike in the float and int setters, so a written flag also becomes what a
    // later reset returns to.
    bool setInitialValue = true;
};

class SetModularString : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularString>& type);

    void SetValue() override;

    Engine::AssetRef<QY::Modular::StringVariable> stringVariable;
    bool useModuler = true;
    std::string value;
    Engine::AssetRef<QY::Modular::StringVariable> stringValue;
    bool setAlsoInitialValue = true;
};

// Swaps the target's whole list for `values` or for the list of `sourceArray`. Nothing is merged
// or appended.
class SetModularStringVariableArrayVariable : public SetModularVariableValueBase {
public:
    static void Describe(Engine::Type<SetModularStringVariableArrayVariable>& type);

    void SetValue() override;

    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> targetArray;
    bool useModular = false;
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> values;
    Engine::AssetRef<QY::Modular::StringVariableArrayVariable> sourceArray;
    bool setAlsoInitialValue = true;
};

/// Sets or flips a variable when the button of its object is clicked.
class SetModularBoolValueOnClick : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetModularBoolValueOnClick>& type);

    void SetValue();

    Engine::AssetRef<QY::Modular::BoolVariable> boolVariable;
    bool value = true;
    // Takes precedence over `value`.
    bool inverseValue = false;
    bool setAlsoInitialValue = false;

private:
    void Start() override;
};
