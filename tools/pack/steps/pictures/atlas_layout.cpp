/*
 * Packs rectangles into pages by laying them all out at several page widths and keeping the
 * cheapest result. The rectangles are placed tallest first, each on the earliest page with room,
 * and a new page is opened when none has any. Places are stored under the original index, so the
 * sorting does not show in the result.
 */
#include "pack/steps/pictures/atlas_layout.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace Pack {
namespace {

constexpr int kWidthsTried = 24;

/// Fills a page from the top, remembering only how far down each stretch of its width is taken.
class Skyline {
public:
    explicit Skyline(glm::ivec2 limit) : m_limit(limit), m_steps{{0, 0}} {}

    // Tries the left end of each step and takes the least depth. The strict comparison leaves ties
    // to the leftmost place. The steps rise in x, so the first one that overruns the width ends
    // the search.
    std::optional<glm::ivec2> Add(glm::ivec2 size) {
        std::optional<glm::ivec2> best;
        for (const glm::ivec2& step : m_steps) {
            if (step.x + size.x > m_limit.x) break;
            const int depth = DepthOver(step.x, step.x + size.x);
            if (depth + size.y <= m_limit.y && (!best || depth < best->y)) best = {step.x, depth};
        }
        if (best) Take(*best, size);
        return best;
    }

    glm::ivec2 Used() const { return m_used; }

private:
    int DepthOver(int left, int right) const {
        int depth = 0;
        for (const glm::ivec2& step : m_steps) {
            if (step.x >= right) break;
            // The last step at or before `left` sets the depth, and later ones can only raise it.
            // With steps {0,10}, {30,4}, {50,0}, the stretch 20 to 40 gives 10, and 30 to 50 gives
            // 4.
            depth = step.x <= left ? step.y : std::max(depth, step.y);
        }
        return depth;
    }

    void Take(glm::ivec2 corner, glm::ivec2 size) {
        // The depth at the right edge is read before the erasure, which may remove the step that
        // holds it. Adding 30 x 10 to an empty page leaves {0,10} and {30,0}.
        const int right = corner.x + size.x, depthAfter = DepthOver(right, right + 1);
        std::erase_if(m_steps, [&](glm::ivec2 step) { return step.x >= corner.x && step.x <= right; });
        const auto next = std::ranges::find_if(m_steps, [&](glm::ivec2 step) { return step.x > right; });
        m_steps.insert(next, {{corner.x, corner.y + size.y}, {right, depthAfter}});
        m_used = glm::max(m_used, corner + size);
    }

    glm::ivec2 m_limit, m_used{0};
    std::vector<glm::ivec2> m_steps;  ///< from each x on, the depth taken
};

AtlasLayout LayOut(std::span<const glm::ivec2> sizes, std::span<const int> order, glm::ivec2 limit) {
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    std::vector<Skyline> pages;
    for (const int index : order) {
        // Ends only because every rectangle fits an empty page, which needs a limit no smaller
        // than any of them.
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size()) pages.emplace_back(limit);
            if (const auto corner = pages[page].Add(sizes[index])) {
                layout.places[index] = {int(page), *corner};
                break;
            }
        }
    }
    for (const Skyline& page : pages) layout.pages.push_back(page.Used());
    return layout;
}

/// Pages first, since each one is a draw call, then their area.
std::pair<std::size_t, long> Cost(const AtlasLayout& layout) {
    long area = 0;
    for (const glm::ivec2& page : layout.pages) area += long(page.x) * page.y;
    return {layout.pages.size(), area};
}

}  // namespace

AtlasLayout AtlasLayout::Of(std::span<const glm::ivec2> sizes, int longestSide) {
    if (sizes.empty()) return {};
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties between equal heights, so the same input gives the same layout.
    std::ranges::sort(order, {}, [&](int index) { return std::pair(-sizes[index].y, index); });

    const int widest = std::ranges::max(sizes, {}, [](glm::ivec2 size) { return size.x; }).x;
    AtlasLayout best;
    for (int trial = 0; trial <= kWidthsTried; ++trial) {
        // Squaring the trial puts the widths closer together near the narrowest one that can work.
        // From 100 to 2500, trial 1 gives 104, trial 12 gives 700 and trial 24 gives 2500.
        const int width = widest + (longestSide - widest) * trial * trial / (kWidthsTried * kWidthsTried);
        AtlasLayout layout = LayOut(sizes, order, {width, longestSide});
        // The first layout is taken outright, since the empty `best` costs nothing and would win
        // every comparison.
        if (trial == 0 || Cost(layout) < Cost(best)) best = std::move(layout);
    }
    return best;
}

}  // namespace Pack
