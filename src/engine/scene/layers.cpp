/*
 * Translates between layer names, layer numbers and masks through one table shared by the whole
 * program. The table starts with the built-in names and grows as Names constants are constructed;
 * the lookups scan it in order, so the earliest match wins. The mask codec reads its items through
 * Layers::Read, which reports bad ones.
 */
#include "engine/scene/layers.h"

#include <algorithm>

namespace Engine {
namespace {

using NamedLayer = std::pair<int, std::string>;

// Built on first use, so a Names constant in another source file can add to it during static
// initialization, whatever order the files are initialized in.
std::vector<NamedLayer>& Table() {
    static std::vector<NamedLayer> table = {{Layers::kDefault, "Default"},
                                            {Layers::kTransparentFX, "TransparentFX"},
                                            {Layers::kIgnoreRaycast, "Ignore Raycast"},
                                            {Layers::kWater, "Water"},
                                            {Layers::kUI, "UI"}};
    return table;
}

}  // namespace

Layers::Names::Names(std::initializer_list<std::pair<int, std::string_view>> names) {
    for (const auto& [layer, name] : names) Table().emplace_back(layer, name);
}

int Layers::FromName(std::string_view name) {
    const auto found = std::ranges::find(Table(), name, &NamedLayer::second);
    return found == Table().end() ? -1 : found->first;
}

std::string Layers::NameOf(int layer) {
    // For a layer with several names this gives the one registered first; a layer with none comes
    // back as its number.
    const auto found = std::ranges::find(Table(), layer, &NamedLayer::first);
    return found == Table().end() ? std::to_string(layer) : found->second;
}

int Layers::Read(const Value& from, ReadContext& context) {
    const int64_t layer = from.IsInteger() ? from.Integer() : FromName(from.Text());
    // An unknown name arrives here as -1 and fails the same range test as a bad number.
    if (layer >= 0 && layer < kCount) return static_cast<int>(layer);
    std::vector<std::string> names;
    for (const auto& entry : Table()) names.push_back(entry.second);
    context.FailUnknown(from, "layer", from.ToString(), names);
    return kDefault;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name adds no bits, since Of(-1) is an empty mask; nothing is reported.
    for (const std::string_view name : names) mask = mask | Of(Layers::FromName(name));
    return mask;
}

std::string Codec<LayerMask>::Name() { return "all, none, a list of layers, or {except: [...]}"; }

void Codec<LayerMask>::Read(const Value& from, LayerMask& to, ReadContext& context) {
    to = from.Text() == "all" ? LayerMask::All() : LayerMask{};
    if (from.Text() == "all" || from.Text() == "none") return;
    const Value* except = from.Find("except");
    for (const Value& item : Detail::ReadItems(except ? *except : from, context)) {
        to = to | LayerMask::Of(Layers::Read(item, context));
    }
    // The listed layers were gathered as if wanted, so the set is inverted last: excepting only
    // layer 4 turns 0x10 into 0xFFFFFFEF.
    if (except) to = ~to;
}

Value Codec<LayerMask>::Write(const LayerMask& from) {
    // Full masks get the short form; an empty one is written as an empty list.
    if (from == LayerMask::All()) return "all";
    Value names = Value::List();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (from.Contains(layer)) names.Append(Layers::NameOf(layer));
    }
    return names;
}

}  // namespace Engine
