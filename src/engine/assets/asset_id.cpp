/*
 * Cuts and folds the strings that name assets: it takes the pack from a key, and reduces an
 * address to one form in which different spellings compare equal.
 */
#include "engine/assets/asset_id.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 17> kEndings = {
    ".prefab", ".template", ".asset", ".scene", ".spriteatlas", ".mat", ".mp3", ".wav",       ".ogg",
    ".png",    ".jpg",      ".svg",   ".json",  ".txt",         ".tsv", ".mp4", ".controller"};

}  // namespace

// A key without a slash comes back whole, since `find` then gives npos and `substr` takes the
// rest.
std::string_view PackOfKey(std::string_view key) { return key.substr(0, key.find('/')); }

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string_view WithoutAssetEnding(std::string_view address) {
    const size_t dot = address.rfind('.');
    if (dot == std::string_view::npos) return address;
    // Letter case is ignored for the comparison, so "UI/Popup.PREFAB" gives "UI/Popup", while
    // "planets.v2" stays whole.
    const bool known = std::ranges::find(kEndings, LowerCase(address.substr(dot))) != kEndings.end();
    return known ? address.substr(0, dot) : address;
}

std::string NormalizeAddress(std::string_view address) { return LowerCase(WithoutAssetEnding(address)); }

}  // namespace Engine
