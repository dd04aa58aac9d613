#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_id.h"

namespace Engine {

/// The catalogue, in the runtime folder, of the packs that are there from the start.
inline constexpr std::string_view kInstalledCatalogue = "installed";

/// The folders of the packed content.
inline constexpr std::string_view kAppFolder = "app";
inline constexpr std::string_view kServerFolder = "server";
inline constexpr std::string_view kFixturesFolder = "fixtures";

struct AddressEntry {
    std::string address;
    AssetId asset;
};

/// What a catalogue says of one pack.
struct BundleInfo {
    std::string pack;
    std::string file;
    /// The file's folder on the content server, ending with "/". Empty for a file that lies beside the catalogue.
    std::string serverFolder;
    std::uint64_t size = 0;
    std::string sha256;
    std::vector<std::string> needs;  ///< the other packs that its assets refer to
    std::vector<AddressEntry> addresses;

    bool IsRemote() const { return !serverFolder.empty(); }
};

/// Maps addresses to the bundles that hold them. It may come from the network, so reading trusts nothing.
struct Catalogue {
    std::string name;
    std::vector<BundleInfo> bundles;

    /// Throws `std::runtime_error` for malformed text, and for a name that could lead outside its folder.
    static Catalogue FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Engine
