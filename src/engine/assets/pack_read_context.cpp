#include "engine/assets/pack_read_context.h"

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_reader.h"

namespace Engine {

AssetRef<Asset> PackReadContext::ResolveAsset(const Value& name, const TypeInfo& type) {
    const auto entriesOf = [this](std::string_view key) { return EntriesOf(key); };
    if (!AssetReader::Lookup(name.Text(), m_pack, type, entriesOf)) FailNoAsset(name, type);
    return nullptr;
}

BundleEntries PackReadContext::EntriesOf(std::string_view key) const {
    const auto found = m_bundles.find(PackOfKey(key));
    return found == m_bundles.end() ? BundleEntries() : BundleEntries(found->second, key);
}

}  // namespace Engine
