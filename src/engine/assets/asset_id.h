#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr std::string_view kGlobalPack = "global";
inline constexpr std::string_view kSceneKind = "scene";
inline constexpr std::string_view kTemplateKind = "template";
inline constexpr std::string_view kDataKind = "data";
inline constexpr std::string_view kFileKind = "file";

/// Names one packed asset. A key alone does not: a template and a picture may share it.
struct AssetId {
    std::string kind;
    std::string key;

    auto operator<=>(const AssetId&) const = default;
};

/// "hub" of "hub/planets#moon".
std::string_view PackOfKey(std::string_view key);

/// The form in which addresses are compared: lower case, without a file ending.
std::string NormalizeAddress(std::string_view address);

/// The address without its file ending, if that is one that content is known by.
std::string_view WithoutAssetEnding(std::string_view address);

std::string LowerCase(std::string_view text);

}  // namespace Engine
