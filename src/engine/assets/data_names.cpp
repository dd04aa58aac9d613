#include "engine/assets/data_names.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "engine/assets/content_index.h"
#include "engine/assets/load_operation.h"

namespace Engine {
namespace {

/// Only these hold what objects are made of: pictures, sounds and the like name nothing.
bool HoldsObjects(std::string_view kind) { return kind == kSceneKind || kind == kTemplateKind || kind == kDataKind; }

/// The entry and those of all that it needs that hold objects, each once.
std::vector<SharedEntry> WithDependencies(SharedEntry first) {
    std::vector<SharedEntry> entries;
    std::set<AssetId> seen;
    for (std::vector<SharedEntry> next{std::move(first)}; !next.empty();) {
        SharedEntry entry = std::move(next.back());
        next.pop_back();
        if (!entry || !seen.insert(entry->id).second) continue;
        for (const PackedId& needed : entry->dependencies) {
            if (HoldsObjects(needed.kind) && !seen.contains({std::string(needed.kind), std::string(needed.key)}))
                next.push_back(ContentIndex::Get().Entry(needed.kind, needed.key));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

struct Names {
    std::unordered_set<std::string> texts;
    std::unordered_set<std::string> types;
};

void Collect(const Value& value, Names& names) {
    if (value.IsText() && !value.Text().empty()) names.texts.insert(value.Text());
    if (const Value* components = value.IsMap() ? value.Find("components") : nullptr) {
        // A second component of a type is keyed "Type#2".
        for (const std::string& key : components->Keys()) names.types.insert(key.substr(0, key.find('#')));
    }
    for (const Value& item : value.Items()) Collect(item, names);
}

Task<NamedInData> NamedInEntry(SharedEntry entry) {
    // The worker holds the entries, which may outlast the index.
    co_return co_await InBackground<NamedInData>([entries = WithDependencies(std::move(entry))] {
        Names names;
        for (const SharedEntry& each : entries) {
            if (const std::optional<Value> data = Value::Decode(each->data)) Collect(*data, names);
        }
        NamedInData named{{names.texts.begin(), names.texts.end()}, {names.types.begin(), names.types.end()}};
        std::ranges::sort(named.texts);
        return named;
    });
}

}  // namespace

Task<NamedInData> NamedIn(AssetId asset) { return NamedInEntry(ContentIndex::Get().Entry(asset.kind, asset.key)); }

Task<NamedInData> NamedInScene(std::string scene) {
    for (const AssetId& id : ContentIndex::Get().Resolve(scene)) {
        if (!id.kind.empty() && id.kind != kSceneKind) continue;
        if (SharedEntry entry = ContentIndex::Get().Entry(kSceneKind, id.key)) return NamedInEntry(std::move(entry));
    }
    return NamedInEntry(nullptr);
}

}  // namespace Engine
