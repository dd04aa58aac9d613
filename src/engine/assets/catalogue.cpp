/*
 * Turns a catalogue's JSON text into structs and back. Reading checks names, folders, sizes and
 * digests on the way, and the first thing amiss ends it with a `std::runtime_error`, so a caller
 * gets a whole catalogue or none. Writing uses the same keys and row order but checks nothing, so
 * a change to one side must be made to the other.
 */
#include "engine/assets/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>
#include <stdexcept>

#include "engine/storage/files.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr size_t kSha256Digits = 64;
constexpr std::uint64_t kMaxBundleBytes = 1ull << 30;

// `what` ends the sentence in the message, as in "the catalogue has an empty bundle".
void Require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("the catalogue has {}", what));
}

std::string PlainName(const Json& json) {
    auto name = json.get<std::string>();
    Require(IsPlainFileName(name), "a name that is not a plain file name");
    return name;
}

std::string ServerFolder(const Json& json) {
    auto folder = json.get<std::string>();
    if (folder.empty()) return folder;
    Require(folder.ends_with('/'), "a server folder without its last \"/\"");
    // The last "/" is cut off first, as it would add an empty step: "a/b/" is checked as "a" and
    // "b".
    for (const auto step : std::views::split(std::string_view(folder).substr(0, folder.size() - 1), '/')) {
        Require(IsPlainFileName({step.begin(), step.end()}), "a server folder that leads elsewhere");
    }
    return folder;
}

const Json& ListAt(const Json& json, const char* key) {
    const Json& list = json.at(key);
    Require(list.is_array(), "something else where a list belongs");
    return list;
}

BundleInfo ReadBundle(const Json& json) {
    BundleInfo bundle{.pack = PlainName(json.at("pack")),
                      .file = PlainName(json.at("file")),
                      .serverFolder = ServerFolder(json.at("serverFolder")),
                      .sha256 = PlainName(json.at("sha256"))};
    // `get` would convert a negative number or a fraction without complaint, and -1 would come out
    // as a huge size.
    Require(json.at("size").is_number_unsigned(), "a bundle size that is no count");
    bundle.size = json.at("size").get<std::uint64_t>();
    // Even an empty bundle has its header.
    Require(bundle.size > 0, "an empty bundle");
    Require(bundle.size <= kMaxBundleBytes, "a bundle that is too large");
    Require(bundle.sha256.size() == kSha256Digits && std::ranges::all_of(bundle.sha256,
                                                                         [](char digit) {
                                                                             return (digit >= '0' && digit <= '9') ||
                                                                                    (digit >= 'a' && digit <= 'f');
                                                                         }),
            "a malformed SHA-256");
    for (const Json& pack : ListAt(json, "needs")) bundle.needs.push_back(PlainName(pack));
    for (const Json& row : ListAt(json, "addresses")) {
        // A row is address, kind, key; `at` throws when one is lacking, and `FromJson` turns that
        // into its own error.
        bundle.addresses.push_back(
            {row.at(0).get<std::string>(), {row.at(1).get<std::string>(), row.at(2).get<std::string>()}});
    }
    return bundle;
}

Json WriteBundle(const BundleInfo& bundle) {
    // An explicit array, since a default `Json` is null, which `ListAt` would refuse when a bundle
    // without addresses is read back.
    Json addresses = Json::array();
    for (const auto& [address, asset] : bundle.addresses) {
        addresses.push_back(Json::array({address, asset.kind, asset.key}));
    }
    return {{"pack", bundle.pack},   {"file", bundle.file},     {"serverFolder", bundle.serverFolder},
            {"size", bundle.size},   {"sha256", bundle.sha256}, {"needs", bundle.needs},
            {"addresses", addresses}};
}

}  // namespace

Catalogue Catalogue::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        // Checked before the rest is read, since another format may lay that out differently.
        Require(json.at("format") == kFormatVersion, "an unknown format");
        Catalogue catalogue{.name = PlainName(json.at("name"))};
        for (const Json& bundle : ListAt(json, "bundles")) catalogue.bundles.push_back(ReadBundle(bundle));
        return catalogue;
    } catch (const Json::exception& error) {
        // Only the JSON library's errors are reworded; those from `Require` pass through as they
        // are.
        throw std::runtime_error(fmt::format("the catalogue is malformed: {}", error.what()));
    }
}

std::string Catalogue::ToJson() const {
    Json list = Json::array();
    for (const BundleInfo& bundle : bundles) list.push_back(WriteBundle(bundle));
    return Json{{"format", kFormatVersion}, {"name", name}, {"bundles", list}}.dump() + '\n';
}

}  // namespace Engine
