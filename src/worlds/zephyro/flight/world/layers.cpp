/*
 * Pairs the layer numbers 8 and 30 with the names "player" and "liquid".
 */
#include "worlds/zephyro/flight/world/layers.h"

#include "engine/scene/layers.h"

namespace ZEPHYRO::Layers {
namespace {

const Engine::Layers::Names kNames{{kPlayer, "player"}, {kLiquid, "liquid"}};

}  // namespace
}  // namespace ZEPHYRO::Layers
