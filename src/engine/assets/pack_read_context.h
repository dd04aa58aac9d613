#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/core/read_context.h"

namespace Engine {

/// How the whole read of a downloaded pack reads an entry's data (`PackCheck::ReadWhole`): it reports what reading it
/// would, and throws at the first mistake, as a `StrictReadContext` does, while every value goes into a scratch that
/// is dropped (`IsDry`).
///
/// It is made on the main thread as the read starts, and read after that by any number of workers at once: it
/// holds the bundles that a name written in the pack may lead to (its own, those of the packs that it needs and the
/// global pack's) and asks nothing of the shared state of the runtime. It loads no asset and makes no object:
/// `ResolveAsset` reports a name that leads to no asset of the type, by the rules that reading follows
/// (`AssetReader::Lookup`), and gives null either way. A path in a data asset is reported as reading reports it; a
/// scene's and a template's paths are `CheckTree`'s.
class PackReadContext final : public StrictReadContext {
public:
    using Bundles = std::map<std::string, std::shared_ptr<const Bundle>, std::less<>>;

    /// `bundles` by the names of their packs.
    PackReadContext(std::string pack, Bundles bundles) : m_pack(std::move(pack)), m_bundles(std::move(bundles)) {}

    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override;
    /// A data asset's is the class written in it, which is read once for every worker.
    const TypeInfo* ResolveAssetType(const Value& name, const TypeInfo& type) override;
    bool IsDry() const override { return true; }

private:
    BundleEntries EntriesOf(std::string_view key) const;
    const TypeInfo* DataTypeOf(const BundleEntry& entry);

    const std::string m_pack;
    const Bundles m_bundles;
    std::mutex m_mutex;
    std::map<const BundleEntry*, const TypeInfo*> m_dataTypes;  ///< under `m_mutex`
};

}  // namespace Engine
