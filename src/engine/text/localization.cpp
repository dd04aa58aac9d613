/*
 * Merges the text tables of the packs and the imported ones into one catalogue, and answers
 * lookups from it. Lookups go through Current, which first reads the tables again if the mount
 * count has changed. A change of language or an import calls the listeners, so that they can fetch
 * their texts anew.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <set>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/device.h"
#include "engine/text/text_table.h"

namespace Engine::Localization {
namespace {

constexpr const char* kKind = "texts";

struct TableAsset : Asset {
    TextTable table;
};

const LoaderRegistration<TableAsset> kLoader(kKind, [](TableAsset& asset, PackedAsset& packed, ReadContext&) {
    asset.table = TextTable::Parse(packed.bytes.view);
});

struct Catalogue {
    // The last table merged wins, text by text: a row with only French replaces the French and
    // keeps the English. Nothing is ever taken out, so a language once supported stays so.
    void Merge(const TextTable& table) {
        for (const TextTable::Row& row : table.rows) {
            for (const auto& [language, text] : row.texts) {
                texts[row.key][language] = text;
                supported.insert(language);
            }
        }
    }

    /// Reads the tables again when a pack has arrived.
    void CatchUp() {
        // The count starts empty, which equals no number, so the first call always reads the
        // tables.
        if (mountCount == Assets::MountCount()) return;
        for (const std::string& key : Assets::KeysOfKind(kKind)) {
            if (const auto asset = Assets::Load<TableAsset>(key)) Merge(asset->table);
        }
        // Goes last, because the packs' tables merged above may have overwritten imported texts.
        for (const TextTable& table : imported) Merge(table);
        mountCount = Assets::MountCount();
    }

    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, std::map<Language, std::string>, std::less<>> texts;
    // English is there before any table is read, so falling back to it in Select always gives a
    // supported language.
    std::set<Language> supported = {Language::English};
    std::vector<TextTable> imported;
    std::optional<int> mountCount;
    Language selected = Language::English;
    Event<> onChanged;
};

Catalogue& Current() {
    Catalogue& catalogue = State<Catalogue>();
    catalogue.CatchUp();
    return catalogue;
}

}  // namespace

std::string Get(std::string_view key) { return GetIn(key, State<Catalogue>().selected); }

std::string GetIn(std::string_view key, Language wanted) {
    const Catalogue& catalogue = Current();
    if (const auto row = catalogue.texts.find(key); row != catalogue.texts.end()) {
        // With French wanted, a key that has English and German gives the English text; one that
        // has only German gives the key.
        for (Language language : {wanted, Language::English}) {
            if (const auto text = row->second.find(language); text != row->second.end()) return text->second;
        }
    }
    return std::string(key);
}

bool Has(std::string_view key) { return Current().texts.contains(key); }

Language Selected() { return State<Catalogue>().selected; }

std::vector<Language> Supported() {
    const std::set<Language>& supported = Current().supported;
    return {supported.begin(), supported.end()};
}

// The search always finds its language: Select stores only supported ones, and none is removed
// later.
int SelectedIndex() {
    const std::vector<Language> supported = Supported();
    return static_cast<int>(std::ranges::find(supported, Selected()) - supported.begin());
}

void Select(Language language) {
    Catalogue& catalogue = Current();
    if (!catalogue.supported.contains(language)) language = Language::English;
    // The exchange returns the former language, so selecting the same one again calls no listener.
    if (std::exchange(catalogue.selected, language) != language) catalogue.onChanged.Invoke();
}

void SelectAt(int index) {
    const std::vector<Language> supported = Supported();
    Select(index >= 0 && index < std::ssize(supported) ? supported[index] : Language::English);
}

Language DeviceLanguage() {
    const Device::Locale locale = Device::CurrentLocale();
    return LanguageOfLocale(locale.language, locale.region).value_or(Language::English);
}

void Import(std::string_view table) {
    Catalogue& catalogue = Current();
    // The parsed table is kept as well as merged, so that CatchUp can lay it over the packs' texts
    // again.
    const TextTable& imported = catalogue.imported.emplace_back(TextTable::Parse(table));
    for (const auto& [line, message] : imported.mistakes) Log::Warning("Imported texts, line {}: {}", line, message);
    catalogue.Merge(imported);
    catalogue.onChanged.Invoke();
}

void Register(Callback<> onLocalize) {
    State<Catalogue>().onChanged.Add(onLocalize);
    onLocalize();
}

void Unregister(Lifetime owner) { State<Catalogue>().onChanged.Remove(owner); }

}  // namespace Engine::Localization
