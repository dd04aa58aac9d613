#include "engine/physics/contacts.h"

namespace Engine {

namespace {

// Not kept in the runtime: they only tell caches when to look again, and listeners may outlive a service.
uint32_t g_generation = 1;
uint32_t g_liveCount = 0;

}  // namespace

uint32_t ContactListener::Generation() { return g_generation; }
bool ContactListener::AnyExist() { return g_liveCount > 0; }

ContactListener::ContactListener() {
    ++g_generation;
    ++g_liveCount;
}

ContactListener::~ContactListener() { --g_liveCount; }

}  // namespace Engine
