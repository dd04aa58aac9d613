/*
 * Turns an order of block kinds into template addresses, one for each entry, and picks which order
 * to use. PlanBlocks keeps a separate pool of variant numbers for roads, events and alternate
 * events, and refills them after each block. Randomness comes in only through the draw function,
 * so a fixed draw gives a fixed plan.
 */
#include "worlds/sirenford/map_generation/block_plan.h"

#include <numeric>

using namespace Engine;

namespace Sirenford {
namespace {

/// Variant numbers not yet used in this round.
class Pool {
public:
    explicit Pool(int size) : m_size(size) { Refill(); }

    // Removes the drawn number, so it cannot come again in this round. With size 3 and draws 1, 1,
    // 0 the variants are 1, 2, 0. An empty pool gives 0 without calling draw, which has no valid
    // answer for a count of 0.
    int Take(const DrawIndex& draw) {
        if (m_left.empty()) return 0;
        const int at = draw(static_cast<int>(m_left.size()));
        const int variant = m_left.at(at);
        m_left.erase(m_left.begin() + at);
        return variant;
    }

    void RefillWhenEmpty() {
        if (m_left.empty()) Refill();
    }

    bool Exists() const { return m_size >= 1; }

private:
    void Refill() {
        // A negative size counts as none; without the clamp it would turn into a huge unsigned
        // length.
        m_left.resize(std::max(m_size, 0));
        std::iota(m_left.begin(), m_left.end(), 0);
    }

    int m_size;
    std::vector<int> m_left;
};

}  // namespace

BlockPlan PlanBlocks(const std::vector<MapBlock>& order, const MapData& map, const CharacterData& character, int nEnd,
                     const DrawIndex& draw) {
    const std::string& truck = character.characterName;
    Pool roads(map.numberOfDifferentRoadBlocks), events(character.eventBlocksAmount),
        alternates(character.eventBlocksAltAmount);
    BlockPlan plan;
    for (const MapBlock kind : order) {
        switch (kind) {
            case MapBlock::Start:
                plan.addresses.push_back(map.GetStartTemplatePath());
                break;
            case MapBlock::End:
                // With one ending or fewer there is nothing to choose, so draw is not called and
                // index 0 is used.
                plan.addresses.push_back(map.GetEndTemplatePathAtIndex(truck, nEnd > 1 ? draw(nEnd) : 0));
                break;
            case MapBlock::MapEventAlt:
                if (alternates.Exists()) {
                    plan.addresses.push_back(map.GetEventTemplatePathAtIndex(truck, alternates.Take(draw), true));
                    ++plan.events;
                    break;
                }
                [[fallthrough]];
            case MapBlock::MapEvent:
                plan.addresses.push_back(map.GetEventTemplatePathAtIndex(truck, events.Take(draw)));
                ++plan.events;
                break;
            case MapBlock::Road:
            default:
                plan.addresses.push_back(map.GetRoadTemplatePathAtIndex(roads.Take(draw)));
                break;
        }
        // Done after each block, so Take meets an empty pool only when that kind has no variants.
        // The last variant of one round may still be the first of the next.
        roads.RefillWhenEmpty();
        events.RefillWhenEmpty();
        if (alternates.Exists()) alternates.RefillWhenEmpty();
    }
    return plan;
}

// The caller has to test the result for null. With three orders, index 3 or -1 is reported and
// gives order 0.
const MapBlockArrayVariable* ChooseOrder(const CharacterData& character, int index) {
    const auto& orders = character.listOfRoadOrderIds;
    if (!orders || orders->Count() == 0) return nullptr;
    if (index < 0 || index >= orders->Count()) {
        Log::Error("There is no block order {} for {}: order 0 is used", index, character.characterName);
        index = 0;
    }
    return orders->RuntimeValue()[index].Get();
}

}  // namespace Sirenford
