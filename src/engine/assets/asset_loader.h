#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/core/value.h"

namespace Engine {

/// Bulk data inside a mapped bundle. It stays readable for as long as a copy of this is kept, so a loader may hold
/// on to it and decode or stream later, from any thread.
struct PackedBytes {
    std::string_view view;
    std::shared_ptr<const void> owner;
};

/// What a pack step emitted for one asset, as its loader gets it.
struct PackedAsset {
    std::string key;  ///< "<pack>/<stem>" or "<pack>/<stem>#<part>"
    Value data;
    PackedBytes bytes;
    /// What the loader's `prepare` gave. Empty while the packer checks content: that never draws or plays.
    std::any prepared;
};

/// Makes the assets of one kind. Write one with `LoaderRegistration`.
struct AssetLoader {
    std::string kind;
    const TypeInfo* type = nullptr;
    /// Makes the empty asset. It is shared before `fill` runs, so that assets may refer to each other in a circle.
    std::function<AssetRef<Asset>(const PackedAsset&, ReadContext&)> make;
    std::function<void(Asset&, PackedAsset&, ReadContext&)> fill;
    std::function<std::any(const PackedAsset&)> prepare;
    /// Reads the entry whole without making its asset, and throws at damage: the bulk bytes as drawing or playing
    /// them would, or the values in its data as `fill` would read them, through a context that makes nothing
    /// (`ReadContext::IsDry`). A download is kept only once this has passed for every entry. Runs on a worker, and
    /// holds nothing that it reads.
    std::function<void(const PackedAsset&, ReadContext&)> readWhole;
};

void RegisterLoader(AssetLoader loader);
/// Null when the kind has none.
const AssetLoader* FindLoader(std::string_view kind);

/// Registers the loader of a kind of asset, from a constant in its source file:
///
///     const LoaderRegistration<Sprite> kLoader("sprite", [](Sprite& sprite, PackedAsset& packed, ReadContext& context)
///     {
///         ...  // read packed.data through `context`: that resolves other assets and reports mistakes by line
///     });
///
/// `fill` runs on the main thread, also in the packer, and must touch no device. `prepare` is for slow decoding: it
/// runs before `fill`, on a worker when the load is asynchronous.
template <class T>
struct LoaderRegistration {
    using Fill = std::function<void(T&, PackedAsset&, ReadContext&)>;
    using Prepare = std::function<std::any(const PackedAsset&)>;

    LoaderRegistration(std::string kind, Fill fill, Prepare prepare = {},
                       std::function<void(const PackedAsset&, ReadContext&)> readWhole = {}) {
        RegisterLoader(
            {.kind = std::move(kind),
             .type = &TypeOf<T>(),
             .make = [](const PackedAsset&, ReadContext&) -> AssetRef<Asset> { return MakeAsset<T>(); },
             .fill = [fill = std::move(fill)](Asset& asset, PackedAsset& packed,
                                              ReadContext& context) { fill(static_cast<T&>(asset), packed, context); },
             .prepare = std::move(prepare),
             .readWhole = std::move(readWhole)});
    }
    /// For a kind whose data holds nothing to read but the bulk bytes.
    LoaderRegistration(std::string kind, Fill fill, Prepare prepare, std::function<void(const PackedAsset&)> readBytes)
        : LoaderRegistration(
              std::move(kind), std::move(fill), std::move(prepare),
              [readBytes = std::move(readBytes)](const PackedAsset& packed, ReadContext&) { readBytes(packed); }) {}
};

}  // namespace Engine
