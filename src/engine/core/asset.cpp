#include "engine/core/asset.h"

#include <malloc.h>

#include <map>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"

namespace Engine {
namespace {

void (*g_afterFreeing)() = nullptr;

/// Owns every asset.
class AssetOwner : public Service {
public:
    AssetOwner() { Subscribe(Phase::Cleanup); }

    void Step(Phase) override {
        FreeOrphans();
        // The objects of a scene unloaded before a sweep are destroyed at the end of that frame or the next, and
        // only then let go of what they used: the cache is swept again once they have.
        if (sweepFrame >= 0 && Time::Frame() > sweepFrame + 1) {
            sweepFrame = -1;
            SweepCache();
        }
    }

    /// Assets go before any service does: they may hold what a device gave them.
    void Shutdown() override {
        cache.clear();
        while (!assets.empty()) Free(assets.begin()->first);
    }

    void FreeOrphans() {
        while (!orphans.empty()) {
            const Handle orphan = orphans.back();
            orphans.pop_back();
            if (IsUnused(orphan) && static_cast<Asset*>(orphan.Get())->CacheKey().empty()) Free(orphan);
        }
    }

    static bool IsUnused(Handle asset) { return asset.Alive() && Detail::g_slots[asset.index].uses == 0; }

    std::vector<Handle> orphans;  ///< lost their last user in this frame
    /// The frame of the last sweep of the cache that was asked for, until it has been swept again; -1 when it has.
    int64_t sweepFrame = -1;

    /// Frees every cached asset that nothing references, and what only they referenced.
    void SweepCache();
    std::map<std::string, Ref<Asset>, std::less<>> cache;
    std::map<Handle, std::unique_ptr<Asset>> assets;

private:
    /// Out of the table first: its destructor lets go of other assets.
    void Free(Handle asset) { const auto freed = assets.extract(asset); }
};

AssetOwner& Owner() { return Service::Get<AssetOwner>(); }

}  // namespace

void Detail::OnAssetUnused(Handle asset) {
    AssetOwner* owner = Service::Find<AssetOwner>();
    if (owner && !owner->assets.empty()) owner->orphans.push_back(asset);
}

Handle Detail::AdoptAsset(Asset* asset, const TypeInfo& type) {
    type.Stamp(*asset);
    Owner().assets.emplace(asset->GetHandle(), asset);
    return asset->GetHandle();
}

AssetRef<Asset> MakeAsset(const TypeInfo& type) {
    const bool isAsset = type.kind == TypeInfo::Kind::Asset || type.kind == TypeInfo::Kind::DataAsset;
    if (!isAsset || !type.construct) return nullptr;
    auto* asset = static_cast<Asset*>(type.construct());
    return Ref<Asset>(asset, Detail::AdoptAsset(asset, type));
}

AssetRef<Asset> AssetCache::Find(std::string_view key) {
    const auto found = Owner().cache.find(key);
    return found == Owner().cache.end() ? nullptr : found->second;
}

void AssetCache::Insert(std::string key, const AssetRef<Asset>& asset) {
    Forget(key);
    asset->m_cacheKey = key;
    Owner().cache.emplace(std::move(key), asset.Weak());
}

void AssetCache::Forget(std::string_view key) {
    const auto found = Owner().cache.find(key);
    if (found == Owner().cache.end()) return;
    const Ref<Asset> asset = found->second;
    Owner().cache.erase(found);
    if (!asset) return;
    asset->m_cacheKey.clear();
    Owner().orphans.push_back(asset.GetHandle());
}

void AssetOwner::SweepCache() {
    bool freed = false;
    for (bool again = true; again; freed = freed || again) {
        FreeOrphans();
        std::vector<std::string> unused;
        for (const auto& [key, asset] : cache) {
            if (!asset || IsUnused(asset.GetHandle())) unused.push_back(key);
        }
        for (const std::string& key : unused) AssetCache::Forget(key);
        again = !unused.empty();
    }
    if (!freed) return;
    if (g_afterFreeing) g_afterFreeing();
    // What a scene let go of lies in the allocator's free lists, still counted as the app's, until it is handed back.
    malloc_trim(0);
}

void AssetCache::UnloadUnused() {
    Owner().SweepCache();
    // Nothing destroyed later can leave unused what an empty cache does not hold.
    if (!Owner().cache.empty()) Owner().sweepFrame = Time::Frame();
}

void AssetCache::SetAfterFreeing(void (*handBack)()) { g_afterFreeing = handBack; }

std::vector<std::string> AssetCache::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, asset] : Owner().cache) {
        if (asset) keys.push_back(key);
    }
    return keys;
}

std::vector<Ref<Asset>> AssetCache::All() {
    std::vector<Ref<Asset>> all;
    for (const auto& [handle, asset] : Owner().assets) all.emplace_back(asset.get());
    return all;
}

}  // namespace Engine
