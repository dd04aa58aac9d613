/*
 * Reads a pack's manifest into the catalogue it belongs to, the packs it needs and its address
 * rules. The keys are checked before any value is read, and what is wrong is thrown as a Mistake
 * that carries its position in the file.
 */
#include "pack/manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_id.h"
#include "engine/assets/catalogue.h"
#include "engine/storage/files.h"
#include "pack/diagnostics.h"
#include "pack/step.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

// A misspelt key would otherwise go unnoticed, since Read only looks up the names it knows.
void CheckKeys(const Value& document) {
    static const std::vector<std::string> kKeys = {"catalogue", "local", "needs", "addresses"};
    ExpectMap(document, "the file");
    for (size_t i = 0; i < document.Size(); ++i) {
        const std::string& key = document.Keys()[i];
        if (std::ranges::count(kKeys, key) == 0) throw Mistake(document[i].source, UnknownName("key", key, kKeys));
    }
}

// Each address of a place becomes a rule of its own, in the order written. In the pack hub,
// "art/icons#star" becomes the place "hub/art/icons/star".
std::vector<AddressRule> ReadRules(const Value& addresses, const SourcePack& pack, const SourceTree& tree) {
    ExpectMap(addresses, "'addresses'");
    std::vector<AddressRule> rules;
    for (size_t i = 0; i < addresses.Size(); ++i) {
        std::string place = addresses.Keys()[i];
        std::ranges::replace(place, '#', '/');
        if (place.ends_with('/')) place.pop_back();
        const std::string_view first = PackOfKey(place);
        // A place may start with another pack's name, but a folder of that name in this pack takes
        // precedence. All else is taken as lying in this pack.
        if (std::filesystem::is_directory(pack.folder / first) || !tree.FindPack(first))
            place = pack.name + '/' + place;
        for (const Value& address : ItemsOf(addresses[i])) {
            std::string text = AsText(address);
            if (text.ends_with('/')) text.pop_back();
            rules.push_back({place, std::move(text), address.source});
        }
    }
    return rules;
}

}  // namespace

Manifest Manifest::Read(const SourcePack& pack, const SourceTree& tree) {
    const std::optional<std::string> text = Engine::ReadFile(pack.folder / kManifestFile);
    const Value document = ParseYaml(text.value_or(""), fmt::format("{}/{}", pack.label, kManifestFile));
    CheckKeys(document);

    const Value& catalogue = document["catalogue"];
    // Naming the installed catalogue means the same as naming none: both leave the field empty.
    Manifest manifest{.catalogue = catalogue.Text() == kInstalledCatalogue ? "" : catalogue.Text()};
    // The name becomes a file name when the catalogue is written, so it must not hold a path.
    if (!catalogue.IsNull() && !IsPlainFileName(catalogue.Text())) {
        throw Mistake(catalogue.source, "a catalogue's name must be a plain file name");
    }
    // A named catalogue is remote unless the pack says it is local. A local one keeps its own
    // catalogue, but lies in the app's folder.
    manifest.isRemote = !manifest.catalogue.empty() && !document["local"].Bool();
    for (const Value& name : ItemsOf(document["needs"])) {
        if (!tree.FindPack(name.Text())) throw Mistake(name.source, UnknownName("pack", name.Text(), {}));
        manifest.needs.push_back(name.Text());
    }
    manifest.rules = ReadRules(document["addresses"], pack, tree);
    return manifest;
}

}  // namespace Pack
