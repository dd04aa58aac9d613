#pragma once

#include <string>

#include "engine/assets/load_handle.h"
#include "engine/core/type.h"

namespace Engine {

/// A field that points at an asset without loading it: the asset is loaded later, by address. In YAML it is an
/// address, or an asset's name as for any other field; the packer checks that it exists.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : m_address(std::move(address)) {}

    /// The address, or the asset's key: both serve `Addresses::Load`.
    const std::string& RuntimeKey() const { return m_address; }
    explicit operator bool() const { return !m_address.empty(); }

    /// The asset if it is loaded now, else nothing.
    AssetRef<Asset> LoadedAsset() const;

    bool operator==(const AssetReference&) const = default;

private:
    std::string m_address;
};

ENGINE_DECLARE_CODEC(AssetReference);

/// For a type's `Check`: fails, with the nearest address, unless some pack has this one.
void CheckAddress(std::string_view address, Checker& checker);

}  // namespace Engine
