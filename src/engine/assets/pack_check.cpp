#include "engine/assets/pack_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/assets/load_operation.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine::PackCheck {
namespace {

/// The entries that a worker decodes in one job, counted by their data: a job costs the main thread a frame to hand
/// back, and what it decoded waits in memory until it is made.
constexpr size_t kBatchBytes = 256 << 10;
constexpr size_t kBatchEntries = 64;
/// The entries' data whose objects the main thread makes in a frame, as much as an awaited load reads in one. Counted
/// in bytes, not time, so that every run takes the same frames.
constexpr size_t kBytesMadePerFrame = 96 << 10;
/// What an entry costs besides its data, in the same unit.
constexpr size_t kBytesPerEntry = 256;

using Batch = std::vector<SharedEntry>;

size_t CostOf(const BundleEntry& entry) { return entry.data.size() + kBytesPerEntry; }

std::vector<Batch> BatchesOf(const std::shared_ptr<const Bundle>& bundle) {
    std::vector<Batch> batches(1);
    size_t bytes = 0;
    for (const BundleEntry& entry : bundle->Entries()) {
        if (!batches.back().empty() &&
            (bytes + CostOf(entry) > kBatchBytes || batches.back().size() == kBatchEntries)) {
            batches.emplace_back();
            bytes = 0;
        }
        batches.back().emplace_back(bundle, &entry);
        bytes += CostOf(entry);
    }
    return batches;
}

/// Its data, and its bytes read whole. Throws, with the error logged, if either is damaged.
PackedAsset Decode(const BundleEntry& entry) {
    try {
        PackedAsset unpacked = Unpack(entry);
        const AssetLoader* loader = FindLoader(entry.id.kind);
        if (loader && loader->readWhole) loader->readWhole(unpacked);
        return unpacked;
    } catch (const std::exception& error) {
        Log::Error("The {} {} is damaged, and refused: {}", entry.id.kind, entry.id.key, error.what());
        throw;
    }
}

/// Makes what a load makes of the entry, and lets it go. False, with its errors logged, when it is refused.
Task<bool> Make(SharedEntry entry, PackedAsset unpacked) {
    if (entry->id.kind == kSceneKind) {
        // A scene's objects are many: they are made over frames, as when it opens.
        const auto reading = std::make_shared<LoadOperation>();
        co_return co_await AssetReader::ReadSceneOverFrames(entry, std::move(unpacked), reading) != nullptr;
    }
    co_return AssetReader::Load(entry, std::move(unpacked)) != nullptr;
}

Task<> ReadPack(std::shared_ptr<const Bundle> bundle, LoadOperation::Shared operation, float start, float share) {
    const std::vector<Batch> batches = BatchesOf(bundle);
    const float perEntry = share / float(std::max<size_t>(bundle->Entries().size(), 1));
    float reached = start;
    for (const Batch& batch : batches) {
        std::vector<PackedAsset> decoded = co_await InBackground<std::vector<PackedAsset>>([batch] {
            std::vector<PackedAsset> assets;
            for (const SharedEntry& entry : batch) assets.push_back(Decode(*entry));
            return assets;
        });
        size_t madeThisFrame = 0;
        for (size_t i = 0; i < batch.size(); ++i) {
            if (madeThisFrame > 0 && madeThisFrame + CostOf(*batch[i]) > kBytesMadePerFrame) {
                co_await NextFrame{};
                madeThisFrame = 0;
            }
            madeThisFrame += CostOf(*batch[i]);
            if (!co_await Make(batch[i], std::exchange(decoded[i], {}))) {
                throw std::runtime_error(fmt::format("the {} {} does not read", batch[i]->id.kind, batch[i]->id.key));
            }
            operation->Advance(reached += perEntry);
        }
        // What the batch made, and what it needed, goes before the next is decoded.
        AssetCache::UnloadUnused();
    }
}

std::vector<KnownPack*> MountedDownloadsOf(std::string_view catalogue) {
    std::vector<KnownPack*> packs = ContentIndex::Get().PacksOf(catalogue);
    std::erase_if(packs, [](const KnownPack* pack) { return !pack->info.IsRemote() || !pack->bundle; });
    return packs;
}

Task<> ReadCatalogue(std::string catalogue, LoadOperation::Shared operation) {
    // What is read looks other entries up in the index, where its bundle stays mounted meanwhile.
    const BundleReading reading;
    const std::vector<KnownPack*> packs = MountedDownloadsOf(catalogue);
    for (size_t i = 0; i < packs.size(); ++i) {
        try {
            const float share = 1.0f / float(packs.size());
            co_await ReadPack(packs[i]->bundle, operation, float(i) * share, share);
            packs[i]->unread = false;
        } catch (const std::exception&) {
            AssetCache::UnloadUnused();
            ContentIndex::Get().TakeBack(*packs[i]);
            throw;
        }
    }
}

}  // namespace

bool HasUnread(std::string_view catalogue) {
    return std::ranges::any_of(MountedDownloadsOf(catalogue), &KnownPack::unread);
}

LoadHandle ReadWhole(std::string_view catalogue) {
    const auto operation = std::make_shared<LoadOperation>();
    return LoadOperation::Start(operation, ReadCatalogue(std::string(catalogue), operation));
}

}  // namespace Engine::PackCheck
