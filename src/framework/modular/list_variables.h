#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/modular/variables.h"

namespace QY::Modular {

/// A shared list. Until `Clear`, the runtime list and the initial one are the same list, so `Reset` undoes no change.
template <class T>
class ListVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ListVariable>& type) {
        type.Field("InitialValue", &ListVariable::InitialValue);
        type.Operation("Add", &ListVariable::Add);
        type.Operation("Remove", &ListVariable::Remove);
        type.Operation("Clear", [](ListVariable& self) { self.Clear(); });
        type.Operation("Clear", &ListVariable::Clear);
        type.Operation("Reset", &ListVariable::Reset);
    }

    std::vector<T>& List() { return m_ownList ? *m_ownList : InitialValue; }
    const std::vector<T>& RuntimeValue() const { return m_ownList ? *m_ownList : InitialValue; }
    void SetRuntimeValue(std::vector<T> list) { m_ownList = std::move(list); }
    void Reset() { m_ownList.reset(); }

    int Count() const { return static_cast<int>(RuntimeValue().size()); }
    void Add(T item) { List().push_back(std::move(item)); }
    /// The first equal item.
    void Remove(T item) {
        if (const int index = GetIndex(item); index >= 0) List().erase(List().begin() + index);
    }
    /// -1 when it is absent.
    int GetIndex(const T& item) const {
        const auto index = std::find(RuntimeValue().begin(), RuntimeValue().end(), item) - RuntimeValue().begin();
        return index < Count() ? static_cast<int>(index) : -1;
    }
    /// The index is clamped; an empty list gives `T`'s default.
    T GetValue(int index) const { return Count() > 0 ? T(RuntimeValue()[std::clamp(index, 0, Count() - 1)]) : T{}; }
    void Clear(bool withInitialValue = false) {
        m_ownList.emplace();
        if (withInitialValue) InitialValue.clear();
    }

    std::vector<T> InitialValue;

private:
    std::optional<std::vector<T>> m_ownList;
};

class BoolListVariable : public ListVariable<bool> {
public:
    static void Describe(Engine::Type<BoolListVariable>& type);

    void SetTrue(int index) { List().at(index) = true; }
    void SetFalse(int index) { List().at(index) = false; }
};

class TransformListVariable : public ListVariable<Engine::Ref<Engine::Transform>> {
public:
    /// The list must not be empty.
    Engine::Vec3 GetWorldPosition(int index) const;
};

class StringListVariable : public ListVariable<std::string> {
public:
    std::vector<std::string>& StringList() { return List(); }
    /// Logs an error, and gives an empty text, when there is no such entry.
    std::string GetStringAt(int index) const;
    void SetStringAt(std::string value, int index);
};

class StringVariableArrayVariable : public ModularObject<std::vector<Engine::AssetRef<StringVariable>>> {
public:
    const std::vector<Engine::AssetRef<StringVariable>>& strings() const { return value(); }
    int Length() const { return static_cast<int>(value().size()); }
    /// Logs an error, and gives an empty text, when there is no such entry.
    std::string GetString(int index) const;
    void SetString(std::string value, int index);

private:
    bool Holds(int index) const { return index >= 0 && index < Length() && strings()[index]; }
};

}  // namespace QY::Modular
