/*
 * Reads, writes and checks references that hold just an address, and finds the asset behind one if
 * it is already loaded, without starting a load.
 */
#include "engine/assets/asset_reference.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"

namespace Engine {

AssetRef<Asset> AssetReference::LoadedAsset() const {
    ContentIndex& index = ContentIndex::Get();
    for (const AssetId& id : index.Resolve(m_address)) {
        for (const BundleEntry& entry : index.Entries(id.key)) {
            // An id without a kind lets each entry of its key be tried.
            if (!id.kind.empty() && id.kind != entry.id.kind) continue;
            if (AssetRef<Asset> asset = AssetReader::FindLoaded(entry.id)) return asset;
        }
    }
    return nullptr;
}

void CheckAddress(std::string_view address, Checker& checker) {
    Value written = address;
    // The copy takes over the source of the value being checked, so that a mistake points there.
    written.source = checker.Where().source;
    checker.Context().ResolveAddress(written);
}

std::string Codec<AssetReference>::Name() { return "address or asset, loaded later"; }

void Codec<AssetReference>::Read(const Value& from, AssetReference& to, ReadContext& context) {
    // Null passes along with text; for anything else `to` keeps its old value.
    if (!from.IsNull() && !from.IsText()) return context.FailExpected(from, "an address or an asset's name");
    to = AssetReference(from.Text().empty() ? "" : context.ResolveAddress(from));
}

Value Codec<AssetReference>::Write(const AssetReference& from) { return from.RuntimeKey(); }

}  // namespace Engine
