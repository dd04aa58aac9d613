/*
 * Registers a marker component that has no fields or behaviour.
 */
#include "worlds/zephyro/flight/missions/zephyro_game_event_gather_object.h"

ENGINE_REGISTER(ZephyroGameEventGatherObject);
