/*
 * Finds what lies under a screen point and orders it by distance; hits at equal distance keep the
 * raycast's order.
 */
#include "framework/input/gesture_utility.h"

#include <algorithm>

namespace QY::Functions {

std::vector<Engine::PointerHit> GestureUtility::GetTouchedObjects(float x, float y) {
    std::vector<Engine::PointerHit> hits = Engine::RaycastScreen({x, y});
    std::ranges::stable_sort(hits, {}, &Engine::PointerHit::distance);
    return hits;
}

}  // namespace QY::Functions
