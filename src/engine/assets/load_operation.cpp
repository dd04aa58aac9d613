#include "engine/assets/load_operation.h"

#include <algorithm>
#include <set>

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kLastFractionInFlight = 0.99f;
/// A few milliseconds of reading in a frame, for each load that is awaited. It is counted in bytes, not time, so that
/// every run takes the same frames.
constexpr size_t kDataBytesPerFrame = 96 << 10;
/// Under a millisecond, for all the loads behind what is shown together, counting what awaited ones read: the frame
/// then has room for the rest.
constexpr size_t kDataBytesPerFrameBehind = 16 << 10;
/// What an asset costs besides its data, in the same unit.
constexpr size_t kBytesPerAsset = 256;

int g_bundleReadings = 0;

Task<> Run(LoadOperation::Shared operation, Task<> work) {
    const BundleReading reading;
    co_await NextFrame{};
    try {
        co_await std::move(work);
        operation->status = LoadStatus::Succeeded;
    } catch (const std::exception& error) {
        operation->status = LoadStatus::Failed;
        operation->error = error.what();
    }
    operation->fraction = 1;
    const LoadHandle handle(operation);
    for (const auto& callback : std::exchange(operation->callbacks, {})) {
        Guarded(callback.Owner().GetHandle(), [&] { callback(handle); });
    }
    if (operation->releaseWanted) handle.Release();
}

/// Reading less than this from the bundles since their pages were last handed back leaves them: handing back has every
/// thread drop the pages from its view of memory, and what is read often, such as sounds, then comes back page by page.
constexpr size_t kBytesReadWorthHandingBack = 1 << 20;

/// The reading since the bundles' pages were last handed back, by the loads and by what decodes from the pages later.
size_t g_readSinceHandingBack = 0;

void HandBackIfMuchRead() {
    if (g_readSinceHandingBack < kBytesReadWorthHandingBack) return;
    g_readSinceHandingBack = 0;
    ContentIndex::Get().HandBackPages();
}

/// When what workers read outside the loads was last handed back.
struct WorkersReadingHandedBack {
    int64_t frame = -1;
};

/// What the loads have read in this frame.
struct FrameReading {
    int64_t frame = -1;
    size_t bytes = 0;

    static size_t& ThisFrame() {
        FrameReading& reading = State<FrameReading>();
        if (reading.frame != Time::Frame()) {
            // What was read has been copied out by now, or is read again from the file when it is needed.
            if (reading.bytes > 0) HandBackIfMuchRead();
            reading = {Time::Frame(), 0};
        }
        return reading.bytes;
    }
};

/// Lists what an entry needs and is not loaded yet, each after its own needs, and holds the rest.
struct Needs {
    void Visit(const SharedEntry& entry) {
        for (const PackedId& id : entry->dependencies) {
            SharedEntry needed = ContentIndex::Get().Entry(id.kind, id.key);
            if (!needed || !seen.insert(needed.get()).second) continue;
            if (AssetRef<Asset> asset = AssetReader::FindLoaded(needed->id)) {
                loaded.push_back(std::move(asset));
            } else {
                Visit(needed);
            }
        }
        missing.push_back(entry);
    }

    std::set<const BundleEntry*> seen;
    std::vector<SharedEntry> missing;
    std::vector<AssetRef<Asset>> loaded;
};

}  // namespace

BundleReading::BundleReading() { ++g_bundleReadings; }

BundleReading::~BundleReading() {
    if (--g_bundleReadings == 0 && Runtime::Exists() && !Runtime::Current().IsEnding()) {
        ContentIndex::Get().LetGoOfUnusedBundles();
    }
}

bool BundleReading::Any() { return g_bundleReadings > 0; }

LoadHandle LoadOperation::Start(Shared operation, Task<> work) {
    StartTask(Lifetime::OfRuntime(), Run(operation, std::move(work)));
    return LoadHandle(std::move(operation));
}

void LoadOperation::Advance(float reached) { fraction = std::clamp(reached, fraction, kLastFractionInFlight); }

Task<PreloadedEntry> Preload(SharedEntry entry, LoadOperation::Shared operation) {
    Needs needs{.seen = {entry.get()}};
    needs.Visit(entry);

    for (const SharedEntry& missing : needs.missing) g_readSinceHandingBack += missing->data.size();
    // The worker holds the entries, which may outlast the index.
    auto unpacked = co_await InBackground<std::vector<PackedAsset>>([entries = needs.missing] {
        std::vector<PackedAsset> assets;
        for (const SharedEntry& each : entries) assets.push_back(Unpack(*each));
        return assets;
    });
    // Unpacking read every entry's data from the bundle's file, and the loads below read their bytes: while a scene
    // loads over many frames, beside the one that is playing, its pages need not all stay in memory at once.
    HandBackIfMuchRead();

    const float start = operation->fraction;
    // An awaited load reads its own share in each frame, as long as it needs; one read ahead, only what the frame's
    // other loads have left of the lighter share.
    const auto mayRead = [&](size_t readHere, size_t cost) {
        if (!operation->behind) return readHere == 0 || readHere + cost <= kDataBytesPerFrame;
        const size_t read = FrameReading::ThisFrame();
        return read == 0 || read + cost <= kDataBytesPerFrameBehind;
    };
    int64_t readIn = -1;
    size_t bytesThisFrame = 0;
    for (size_t i = 0; i < needs.missing.size(); ++i) {
        if (needs.missing[i] == entry) break;
        const size_t cost = needs.missing[i]->data.size() + kBytesPerAsset;
        while (!mayRead(bytesThisFrame, cost)) {
            operation->Advance(std::lerp(start, 1.f, static_cast<float>(i) / needs.missing.size()));
            co_await NextFrame{};
            bytesThisFrame = 0;
        }
        bytesThisFrame += cost;
        FrameReading::ThisFrame() += cost;
        g_readSinceHandingBack += needs.missing[i]->bytes.view.size();
        readIn = Time::Frame();
        const Texture::NotingFetches noting(operation->fetches);
        needs.loaded.push_back(AssetReader::Load(needs.missing[i], std::move(unpacked[i])));
    }
    // Read ahead, the entry itself starts in a frame of its own.
    if (operation->behind && readIn == Time::Frame()) co_await NextFrame{};
    HandBackIfMuchRead();
    co_return PreloadedEntry{std::move(unpacked.back()), std::move(needs.loaded)};
}

void NoteBundleBytesRead(size_t bytes) {
    // However little it read, what it touched is not read again soon, and no load may come to hand it back: a page is
    // brought into memory with its neighbours, a few of a scene's clips decoded ahead hold megabytes of their bundles.
    // Handed back once a frame at most, for the clips that a scene's opening has decoded together.
    int64_t& handedBackIn = State<WorkersReadingHandedBack>().frame;
    g_readSinceHandingBack += bytes;
    if (bytes == 0 || std::exchange(handedBackIn, Time::Frame()) == Time::Frame()) return;
    g_readSinceHandingBack = 0;
    ContentIndex::Get().HandBackPages();
}

}  // namespace Engine
