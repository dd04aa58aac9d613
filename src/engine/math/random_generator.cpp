/*
 * Draws random bits from a 64-bit state and shapes them into floats, ints, and points on or inside
 * circles and spheres. Every draw goes through `Bits`, which advances the state, so results depend
 * on the order of calls as well as on the seed.
 */
#include "engine/math/random_generator.h"

namespace Engine {

uint32_t RandomGenerator::Bits() {
    // SplitMix64: every seed is a good one, neighbouring seeds included.
    uint64_t mixed = m_state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomGenerator::Value() {
    // A float holds every whole number up to 24 bits exactly; dividing by the largest of them
    // makes 1 itself reachable.
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(Bits() >> 8) / kLargest24Bits;
}

float RandomGenerator::Range(float low, float high) { return Lerp(low, high, Value()); }

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first: the distance between two ints can exceed an int.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    // Scales 32 bits to the range by the product's upper half: for 0 to 6, bits of 0x80000000 give
    // 3.
    return static_cast<int>(low + static_cast<int64_t>(Bits() * count >> 32));
}

// `Value` can be exactly 1, which `<` alone would turn down for a probability of 1.
bool RandomGenerator::Chance(float probability) { return Value() < probability || probability >= 1; }

Vec2 RandomGenerator::OnUnitCircle() { return Direction(Range(0.0f, 360.0f)); }

Vec2 RandomGenerator::InsideUnitCircle() {
    // Drawn in its own statement, since the language does not fix which operand of the product is
    // evaluated first.
    const Vec2 direction = OnUnitCircle();
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return direction * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Slices of a sphere of equal height have equal area, so an even z spreads the points evenly.
    const float z = Range(-1.0f, 1.0f);
    return ToVec3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace Engine
