#pragma once

#include "engine/core/type.h"

/// A value that scene components share through a data asset, in place of references to each other. It starts from its
/// authored value each time the asset is loaded.
template <class T>
class ModularObject : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ModularObject>& type) {
        type.Field("InitialValue", &ModularObject::InitialValue);
        type.Operation("SetRuntimeValue", &ModularObject::SetRuntimeValue);
        type.Operation("Reset", &ModularObject::Reset);
    }

    const T& RuntimeValue() const { return m_runtimeValue; }
    const T& value() const { return m_runtimeValue; }
    void SetRuntimeValue(T value) { m_runtimeValue = std::move(value); }
    void Reset() { m_runtimeValue = InitialValue; }

    void AfterLoad() override { Reset(); }

    T InitialValue{};

protected:
    T m_runtimeValue{};
};
