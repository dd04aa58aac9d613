#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/vector.h"

namespace Engine {

/// A stream of random numbers that depends on its seed alone: the standard distributions differ between machines.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : m_state(seed) {}

    uint32_t Bits();
    /// In 0..1, both included.
    float Value();
    /// Both ends are included, and may come in either order.
    float Range(float low, float high);
    /// `high` is left out. An empty range gives `low`.
    int Range(int low, int high);
    /// In 0..count-1; 0 when there is nothing to count.
    int Index(size_t count) { return Range(0, static_cast<int>(count)); }
    bool Chance(float probability);
    /// 1 or -1.
    float Sign() { return Chance(0.5f) ? 1.0f : -1.0f; }

    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

    template <class List>
    void Shuffle(List& list) {
        for (size_t left = std::size(list); left > 1; --left) {
            std::iter_swap(std::begin(list) + Index(left), std::begin(list) + (left - 1));
        }
    }

private:
    uint64_t m_state;
};

}  // namespace Engine
