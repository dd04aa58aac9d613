/*
 * Reads and writes a `FloatRange` through the codec of `Vec2`, which is handed the present ends
 * before it reads.
 */
#include "engine/particles/particle.h"

namespace Engine {

std::string Codec<FloatRange>::Name() { return "number or [min, max]"; }

void Codec<FloatRange>::Read(const Value& from, FloatRange& to, ReadContext& context) {
    Vec2 ends(to.min, to.max);
    Codec<Vec2>::Read(from, ends, context);
    to = {ends.x, ends.y};
}

Value Codec<FloatRange>::Write(const FloatRange& from) { return WriteValue(Vec2(from.min, from.max)); }

}  // namespace Engine
