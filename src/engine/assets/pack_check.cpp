#include "engine/assets/pack_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/content_index.h"
#include "engine/assets/load_operation.h"
#include "engine/assets/pack_read_context.h"
#include "engine/core/log.h"
#include "engine/scene/tree_reader.h"

namespace Engine::PackCheck {
namespace {

/// The entries that a worker reads in one job, counted by their data: each job's end is handed to the main thread at
/// the start of a frame, and moves the progress on.
constexpr size_t kBatchBytes = 256 << 10;
constexpr size_t kBatchEntries = 64;
/// What an entry costs besides its data, in the same unit.
constexpr size_t kBytesPerEntry = 256;
/// The jobs under way at once. The workers left serve the loading screen's own loads, and what is being read at once
/// stays small: a job lets go of each entry before it reads the next.
constexpr size_t kJobsAtOnce = 2;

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

/// Decodes its data, checks a scene's values as reading it would, and has its kind's loader read the rest whole
/// (`AssetLoader::readWhole`). Throws, with the error logged, at the first damage.
void ReadEntry(const BundleEntry& entry, PackReadContext& context) {
    try {
        const PackedAsset unpacked = Unpack(entry);
        if (entry.id.kind == kSceneKind) {
            CheckTree(unpacked.data, context);
        } else if (const AssetLoader* loader = FindLoader(entry.id.kind); loader && loader->readWhole) {
            loader->readWhole(unpacked, context);
        }
    } catch (const std::exception& error) {
        Log::Error("The {} {} is damaged, and refused: {}", entry.id.kind, entry.id.key, error.what());
        throw;
    }
}

/// A pack's jobs, as the main thread sees them end.
struct Jobs {
    explicit Jobs(size_t count) : failures(count) {}

    size_t ended = 0;
    /// Set by the first job that meets damage, so that the others stop.
    std::atomic<bool> refused = false;
    /// Each job's own, written on its worker and read once it has ended.
    std::vector<std::string> failures;
};

/// What a name written in the pack may lead to: its own bundle, and those of the packs that it needs.
PackReadContext::Bundles ReachableBundles(const KnownPack& pack) {
    PackReadContext::Bundles bundles;
    std::vector<KnownPack*> reachable = ContentIndex::Get().WithNeeds(pack.info.pack);
    if (KnownPack* global = ContentIndex::Get().FindPack(kGlobalPack)) reachable.push_back(global);
    for (const KnownPack* known : reachable) {
        if (known->bundle) bundles.emplace(known->info.pack, known->bundle);
    }
    return bundles;
}

Task<> ReadPack(const KnownPack& pack, LoadOperation::Shared operation, float start, float share) {
    const std::shared_ptr<const Bundle> bundle = pack.bundle;
    const auto context = std::make_shared<PackReadContext>(pack.info.pack, ReachableBundles(pack));
    const std::vector<Batch> batches = BatchesOf(bundle);
    const auto jobs = std::make_shared<Jobs>(batches.size());
    size_t started = 0;
    while (jobs->ended < started || (started < batches.size() && !jobs->refused)) {
        for (; started < batches.size() && started - jobs->ended < kJobsAtOnce && !jobs->refused; ++started) {
            const auto read = [jobs, context, bundle, batch = batches[started], job = started] {
                try {
                    for (const SharedEntry& entry : batch) {
                        if (jobs->refused) break;
                        ReadEntry(*entry, *context);
                    }
                } catch (const std::exception& error) {
                    jobs->failures[job] = error.what();
                    jobs->refused = true;
                }
                // What the job read of the file has been decoded and let go. Handing it back has every thread drop
                // the pages from its view, which is the job's to wait for, not the frame's.
                bundle->HandBackPages();
            };
            Workers::Run(read, {Lifetime::OfRuntime(), [jobs] { ++jobs->ended; }});
        }
        const size_t ended = jobs->ended;
        co_await Until([&jobs, ended] { return jobs->ended > ended; });
        operation->Advance(start + share * float(jobs->ended) / float(batches.size()));
    }
    for (const std::string& failure : jobs->failures) {
        if (!failure.empty()) throw std::runtime_error(failure);
    }
}

std::vector<KnownPack*> MountedDownloadsOf(std::string_view catalogue) {
    std::vector<KnownPack*> packs = ContentIndex::Get().PacksOf(catalogue);
    std::erase_if(packs, [](const KnownPack* pack) { return !pack->info.IsRemote() || !pack->bundle; });
    return packs;
}

Task<> ReadCatalogue(std::string catalogue, LoadOperation::Shared operation) {
    const std::vector<KnownPack*> packs = MountedDownloadsOf(catalogue);
    for (size_t i = 0; i < packs.size(); ++i) {
        try {
            const float share = 1.0f / float(packs.size());
            co_await ReadPack(*packs[i], operation, float(i) * share, share);
            BundleCache::NoteReadWhole(*packs[i]);
        } catch (const std::exception&) {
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
