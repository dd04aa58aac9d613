#pragma once

#include <stdexcept>

#include "engine/math/random_generator.h"

/// The run's shared random numbers, seeded by the runtime so that a run can be repeated.
/// See `RandomGenerator` for what each gives.
namespace Engine::Random {

RandomGenerator& Generator();

inline float Value() { return Generator().Value(); }
/// Floats include both ends; integers leave `high` out. Mixing the two kinds does not compile, on purpose.
inline float Range(float low, float high) { return Generator().Range(low, high); }
inline int Range(int low, int high) { return Generator().Range(low, high); }
/// Between the x and the y of `range`.
inline float Range(Vec2 range) { return Range(range.x, range.y); }
inline int Index(size_t count) { return Generator().Index(count); }
inline bool Chance(float probability) { return Generator().Chance(probability); }
inline float Sign() { return Generator().Sign(); }
inline Vec2 OnUnitCircle() { return Generator().OnUnitCircle(); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
inline Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }

/// Throws on an empty list.
template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("nothing to pick from an empty list");
    return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list) {
    Generator().Shuffle(list);
}

}  // namespace Engine::Random
