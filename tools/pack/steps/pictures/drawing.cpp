/*
 * Names a drawing's sprite and swaps colours in SVG text by scanning for hash signs, without
 * parsing the document.
 */
#include "pack/steps/pictures/drawing.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pack {

using namespace Engine;

// Piece 0 keeps the bare group name, and piece 1 of "arm" becomes "arm~2".
std::string Drawing::SpriteName() const { return piece == 0 ? group : fmt::format("{}~{}", group, piece + 1); }

std::string Recolored(std::string_view svg, const std::vector<ColorSwap>& swaps) {
    std::string result;
    for (size_t hash; (hash = svg.find('#')) != svg.npos;) {
        result += svg.substr(0, hash);
        const std::string_view word = svg.substr(hash, svg.find_first_of("\"'; )}<\n", hash) - hash);
        // In url(#add) or href="#add" the word is an id, though it could also be read as a colour.
        const bool isReference = result.ends_with('(') || result.ends_with("href=\"");
        const std::optional<Color> color = isReference ? std::nullopt : ParseColor(word);
        // An empty `color` equals no `from`, so references and unreadable words are copied
        // unchanged.
        const auto swap = std::ranges::find(swaps, color, &ColorSwap::from);
        result += swap == swaps.end() ? std::string(word) : ToHex(swap->to);
        svg.remove_prefix(hash + word.size());
    }
    return result += svg;
}

}  // namespace Pack
