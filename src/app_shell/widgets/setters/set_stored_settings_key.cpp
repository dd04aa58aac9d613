/*
 * Turns the text in `value` into the type that `keyType` names and stores it under `key`. Every
 * SetKey overload ends in the one without arguments, which does the parsing.
 */
#include "app_shell/widgets/setters/set_stored_settings_key.h"

#include <charconv>

#include "engine/storage/stored_settings.h"

using namespace Engine;

namespace {

template <class Number>
void StoreNumber(const std::string& key, const std::string& text, std::string_view kind,
                 void (*store)(std::string_view, Number)) {
    // `Number` follows from the store function that is passed in, so the text is parsed as exactly
    // the type that gets stored.
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number. "12" passes, but "1.5" as an int stops at the point and is
    // refused, as are an empty text, a leading space and a number out of range.
    if (error != std::errc() || stop != end) {
        return Log::Error("Could not parse key {} with value {} to {}", key, text, kind);
    }
    store(key, number);
}

}  // namespace

void SetStoredSettingsKey::Describe(Type<SetStoredSettingsKey>& type) {
    type.Field("keyType", &SetStoredSettingsKey::keyType);
    type.Field("key", &SetStoredSettingsKey::key);
    type.Field("value", &SetStoredSettingsKey::value);
    type.Field("setOnStart", &SetStoredSettingsKey::setOnStart);
    type.Operation("SetKeyType", &SetStoredSettingsKey::SetKeyType);
    // SetKey is overloaded, so each lambda names the version that it calls.
    type.Operation("SetKey", [](SetStoredSettingsKey& self) { self.SetKey(); });
    type.Operation("SetKey", [](SetStoredSettingsKey& self, int value) { self.SetKey(value); });
    type.Operation("SetKey", [](SetStoredSettingsKey& self, float value) { self.SetKey(value); });
    type.Operation("SetKey", [](SetStoredSettingsKey& self, const std::string& value) { self.SetKey(value); });
}
ENGINE_REGISTER(SetStoredSettingsKey);

void SetStoredSettingsKey::Start() {
    if (setOnStart) SetKey();
}

void SetStoredSettingsKey::SetKey() {
    switch (keyType) {
        case KeyType::INT:
            return StoreNumber(key, value, "int", StoredSettings::SetInt);
        case KeyType::FLOAT:
            return StoreNumber(key, value, "float", StoredSettings::SetFloat);
        case KeyType::STRING:
            return StoredSettings::SetString(key, value);
    }
}

// `value` keeps the new text even if parsing then fails: SetKey(2.5f) with `keyType` INT leaves
// "2.5" there and stores nothing.
void SetStoredSettingsKey::SetKey(std::string newValue) {
    value = std::move(newValue);
    SetKey();
}
