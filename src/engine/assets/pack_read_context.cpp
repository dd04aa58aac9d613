/*
 * Resolves the names met while a pack is checked, using only the bundles that the context was
 * given, and loads no asset. Both resolving methods hand EntriesOf to AssetReader::Lookup as the
 * source of entries. Jobs on several workers share one context, so the remembered data types are
 * guarded by a mutex.
 */
#include "engine/assets/pack_read_context.h"

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/asset_reader.h"

namespace Engine {

AssetRef<Asset> PackReadContext::ResolveAsset(const Value& name, const TypeInfo& type) {
    const auto entriesOf = [this](std::string_view key) { return EntriesOf(key); };
    if (!AssetReader::Lookup(name.Text(), m_pack, type, entriesOf)) FailNoAsset(name, type);
    // Null on success too: finding the entry is the whole check.
    return nullptr;
}

const TypeInfo* PackReadContext::ResolveAssetType(const Value& name, const TypeInfo& type) {
    const auto entriesOf = [this](std::string_view key) { return EntriesOf(key); };
    const SharedEntry entry = AssetReader::Lookup(name.Text(), m_pack, type, entriesOf);
    if (!entry) {
        FailNoAsset(name, type);
        return nullptr;
    }
    // A data entry names its own type in its data; for other kinds the loader tells it.
    if (entry->id.kind == kDataKind) return DataTypeOf(*entry);
    const AssetLoader* loader = FindLoader(entry->id.kind);
    return loader ? loader->type : nullptr;
}

const TypeInfo* PackReadContext::DataTypeOf(const BundleEntry& entry) {
    {
        // Not held while decoding, so two workers may decode the same entry; emplace then keeps
        // the first result.
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_dataTypes.find(&entry); found != m_dataTypes.end()) return found->second;
    }
    // Its own read reports a class that is not known, or data that does not decode.
    const std::optional<Value> name = Value::DecodeKey(entry.data, "type");
    const TypeInfo* type = name ? FindType(name->Text()) : nullptr;
    const std::lock_guard lock(m_mutex);
    // A null type is remembered as well, so an entry without a known type is not decoded again.
    m_dataTypes.emplace(&entry, type);
    return type;
}

BundleEntries PackReadContext::EntriesOf(std::string_view key) const {
    const auto found = m_bundles.find(PackOfKey(key));
    // A key of a pack outside the given bundles yields no entries.
    return found == m_bundles.end() ? BundleEntries() : BundleEntries(found->second, key);
}

}  // namespace Engine
