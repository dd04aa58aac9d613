// The user's settings file.

#include "app/settings_file.h"
#include "engine/storage/files.h"
#include "fuzz_target.h"
#include "sandbox.h"

// Writes the input bytes out as a settings file and parses them into an empty map; no result is
// checked.
KESTROVA_FUZZ_TARGET(settings) {
    const std::filesystem::path file = Fuzz::Sandbox::DataFolder() / "settings.conf";
    Engine::WriteFileAtomically(file, bytes);
    App::SettingsMap settings;
    App::ReadSettingsFile(file, settings);
}
