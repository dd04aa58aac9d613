#pragma once

#include <string>

namespace DM {

inline constexpr char kBlocksAddressablesPath[] = "Dunmarrow/Addressable_Resources/Prefabs/";

/// Of a template of the road, given as "LD/Road/Hills".
inline std::string BlockAddress(const std::string& path) { return kBlocksAddressablesPath + path + ".prefab"; }

}  // namespace DM
