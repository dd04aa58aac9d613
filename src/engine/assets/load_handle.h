#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/callback.h"

namespace Engine {

struct LoadOperation;

enum class LoadStatus { None, Succeeded, Failed };

/// "None", "Succeeded" or "Failed".
const char* StatusName(LoadStatus status);

/// Follows something that the content system does in the background. It always ends on a later frame than it began,
/// and goes on whether or not a handle is kept. Copies share one operation; `co_await handle` waits for it.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : m_operation(std::move(operation)) {}

    /// False for a default handle and after `Release`.
    bool IsValid() const;
    /// A default handle counts as done.
    bool IsDone() const;
    LoadStatus Status() const;
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
    /// 0 to 1, never falling; 1 only when done.
    float Fraction() const;
    /// Why it failed. A failed load logs nothing: that is for the caller, who knows whether it matters.
    const std::string& Error() const;
    /// For a size query, the answer; otherwise the bytes that the operation had to download.
    std::uint64_t DownloadSize() const;
    std::uint64_t DownloadedBytes() const;

    /// Calls back when the operation ends, or on the next frame if it already has.
    void OnCompleted(Callback<const LoadHandle&> callback) const;

    /// Drops the operation's count on its asset, which lives on while anything else uses it. Harmless when repeated;
    /// in flight, it takes effect after the completion callbacks.
    void Release() const;

    AssetRef<Asset> LoadedAsset() const;

    bool operator==(const LoadHandle&) const = default;

protected:
    std::shared_ptr<LoadOperation> m_operation;
};

/// The load of one asset.
template <class T>
class AssetHandle : public LoadHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(LoadHandle handle) : LoadHandle(std::move(handle)) {}

    /// Nothing until the load has succeeded, and after `Release`.
    AssetRef<T> Result() const { return LoadedAsset().template As<T>(); }
};

}  // namespace Engine
