#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Lets data write a stored setting.
class SetStoredSettingsKey : public Engine::Behaviour {
public:
    enum class KeyType { INT, FLOAT, STRING };

    static void Describe(Engine::Type<SetStoredSettingsKey>& type);

    /// A `value` that is no number of the `keyType` is logged, and nothing is stored.
    void SetKey();
    // These replace `value` first. The `keyType` stays, whatever the argument's type.
    void SetKey(std::string newValue);
    void SetKey(float newValue) { SetKey(fmt::to_string(newValue)); }
    void SetKey(int newValue) { SetKey(fmt::to_string(newValue)); }
    void SetKeyType(KeyType type) { keyType = type; }

    KeyType keyType = KeyType::INT;
    std::string key;
    std::string value;
    bool setOnStart = false;

private:
    void Start() override;
};
