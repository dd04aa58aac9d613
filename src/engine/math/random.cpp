/*
 * Hands out a reference to one shared generator, seeded from the runtime options, so drawing a
 * number advances it for other users too.
 */
#include "engine/math/random.h"

#include "engine/core/runtime.h"
#include "engine/core/service.h"

namespace Engine::Random {
namespace {

struct Shared {
    RandomGenerator generator{Runtime::Options().seed};
};

}  // namespace

RandomGenerator& Generator() { return State<Shared>().generator; }

}  // namespace Engine::Random
