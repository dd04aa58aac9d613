// A content catalogue, as the server sends it and the data folder keeps it, and what the index makes of it.

#include "engine/assets/catalogue.h"
#include "engine/assets/content_index.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(catalogue) {
    const Engine::Catalogue catalogue = Engine::Catalogue::FromJson(bytes);
    // The cached copy is written back, and has to read as it was.
    Fuzz::Expect(Engine::Catalogue::FromJson(catalogue.ToJson()).ToJson() == catalogue.ToJson(),
                 "a catalogue reads back otherwise than it was written");

    const Fuzz::Sandbox sandbox;
    Engine::ContentIndex& index = Engine::ContentIndex::Get();
    for (const Engine::BundleInfo& info : catalogue.bundles) index.AddPack(info, catalogue.name, nullptr);
    for (const Engine::BundleInfo& info : catalogue.bundles) {
        for (const Engine::AddressEntry& entry : info.addresses) index.Resolve(entry.address);
        if (index.FindPack(info.pack)) index.WithNeeds(info.pack);
    }
}
