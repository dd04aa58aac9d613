// What the app remembers between runs, as the data folder keeps it.

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/stored_settings.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(stored_settings) {
    const std::filesystem::path file = Fuzz::Sandbox::DataFolder() / "stored_settings.json";
    Engine::WriteFileAtomically(file, bytes);
    {
        const Fuzz::Sandbox sandbox;
        namespace Stored = Engine::StoredSettings;
        Stored::GetFloat("SM_MusicVolume");
        Stored::SetString("dunmarrow_hash", Stored::GetString("dunmarrow_hash") + "0");
        Stored::Save();
        // The next run has to read what this one wrote.
        Fuzz::Expect(Engine::ParseJson(Engine::ReadFile(file).value_or("")).has_value(),
                     "the stored settings were saved as no JSON");
    }
}
