#pragma once

#include <array>

#include "engine/math/random.h"

namespace Cognara {

/// Three items put in one of three orders, drawn with equal chance: (0, 1, 2), (1, 0, 2) or (2, 1, 0). The other three
/// orders never come up.
struct ThreeWayOrder {
    static constexpr std::array<int, 3> kSecond{1, 0, 1};
    static constexpr std::array<int, 3> kThird{2, 2, 0};

    static ThreeWayOrder Draw() { return From(Engine::Random::Index(3)); }
    static ThreeWayOrder From(int r) { return {{r, kSecond[r], kThird[r]}}; }

    int operator[](int place) const { return order[place]; }

    std::array<int, 3> order;
};

}  // namespace Cognara
