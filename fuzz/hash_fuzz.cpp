// A catalogue's hash, as the server sends it: the app keeps it in its stored settings, and the next run compares it.

#include "engine/storage/stored_settings.h"
#include "framework/content/addressables_manager.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(hash) {
    constexpr std::string_view kKey = "dunmarrow_hash";
    const std::optional<std::string> hash = QY::AddressablesManager::HashOfAnswer(bytes);
    if (!hash) return;
    Fuzz::Sandbox sandbox;
    Engine::StoredSettings::SetString(kKey, *hash);
    sandbox.Restart();
    Fuzz::Expect(Engine::StoredSettings::GetString(kKey) == *hash, "a stored hash came back otherwise");
}
