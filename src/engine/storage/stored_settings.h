#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run, kept in "stored_settings.json" in the data folder. A change reaches the disk within
/// a second, and at exit. A key holds one value; reading it as another kind gives the fallback.
namespace Engine::StoredSettings {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

/// Writes pending changes now, and waits for the disk.
void Save();

}  // namespace Engine::StoredSettings
