#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/load_handle.h"
#include "engine/core/routine.h"
#include "engine/core/workers.h"
#include "engine/render/texture.h"

namespace Engine {

class Scene;

/// What the copies of a `LoadHandle` share.
struct LoadOperation {
    using Shared = std::shared_ptr<LoadOperation>;

    /// Runs `work` from the next frame on. The operation succeeds when that returns, and fails with what it throws.
    static LoadHandle Start(Shared operation, Task<> work);

    void Advance(float reached);

    LoadStatus status = LoadStatus::None;
    float fraction = 0;
    std::string error;
    std::uint64_t downloadSize = 0;
    std::uint64_t downloadedBytes = 0;
    AssetRef<Asset> asset;
    Ref<Scene> scene;
    /// What a preload has loaded, kept for as long as the operation is.
    std::vector<AssetRef<Asset>> held;
    std::vector<Callback<const LoadHandle&>> callbacks;
    bool releaseWanted = false;
    bool released = false;
    /// Read ahead of its use, behind what is shown, rather than awaited: it reads only in what the frame's other loads
    /// leave of a lighter share, and its scene in half shares.
    bool behind = false;
    /// Those of the pictures that it has read: it hands them back once they have come.
    Texture::Fetches fetches;
};

/// Held while a load reads from the bundles over frames: none is unmounted meanwhile, so that what it looks up in the
/// frames to come is still there. The last to end lets go of what was waiting for it.
class BundleReading {
public:
    BundleReading();
    ~BundleReading();
    BundleReading(const BundleReading&) = delete;
    BundleReading& operator=(const BundleReading&) = delete;

    static bool Any();
};

/// Runs `work` on a worker, and gives its result or throws what it threw.
template <class T>
Task<T> InBackground(std::function<T()> work) {
    struct Outcome {
        T result{};
        std::exception_ptr failure;
        bool delivered = false;

        bool IsDone() const { return delivered; }
    };
    const auto outcome = std::make_shared<Outcome>();
    const auto attempt = [outcome, work = std::move(work)] {
        try {
            outcome->result = work();
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    };
    Workers::Run(attempt, {Lifetime::OfRuntime(), [outcome] { outcome->delivered = true; }});
    co_await *outcome;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    co_return std::move(outcome->result);
}

/// An entry that is ready to be read without delay.
struct PreloadedEntry {
    PackedAsset unpacked;
    std::vector<AssetRef<Asset>> dependencies;  ///< held, so that no scene switch frees them meanwhile
};

/// Decodes an entry and all that it needs on a worker, and loads those others, a frame's share at a time, noting the
/// fetches of their pictures in the operation's. Read ahead, what reads the entry itself starts in a frame of its own.
Task<PreloadedEntry> Preload(SharedEntry entry, LoadOperation::Shared operation);

/// For bytes of a mounted bundle that a worker has read outside any load, as a sound decoded ahead of its play reads
/// what its clip keeps of its entry: they count with what the loads read, and the bundles' pages go back once enough
/// has been read since they last did. Only on the main thread.
void NoteBundleBytesRead(size_t bytes);

}  // namespace Engine
