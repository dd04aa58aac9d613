#pragma once

#include <functional>
#include <string>
#include <vector>

#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// The addresses of a map's blocks, left to right, for one order of kinds.
struct BlockPlan {
    std::vector<std::string> addresses;
    int events = 0;  ///< regular and alternate
};

/// Gives a whole number in [0, count).
using DrawIndex = std::function<int(int count)>;

/// Variants of a kind are drawn without repeats until all of that kind have been used. A truck without alternate
/// events takes regular ones in their place, and a kind with no variants gives variant 0.
BlockPlan PlanBlocks(const std::vector<MapBlock>& order, const MapData& map, const CharacterData& character, int nEnd,
                     const DrawIndex& draw);

/// The order to build: an index outside the truck's list is reported and gives order 0. Nothing when the truck has
/// no order at all.
const MapBlockArrayVariable* ChooseOrder(const CharacterData& character, int index);

}  // namespace Sirenford
