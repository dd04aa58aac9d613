/*
 * Makes the persistent world manager from a template when a scene wakes without one. With an
 * instance in place Wake does nothing, so this object can sit in several scenes.
 */
#include "worlds/zephyro/flight/world/ensure_world_zephyro.h"

#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr int kBeforeAllOthers = -1000;

}  // namespace

void EnsureWorldZephyro::Describe(Type<EnsureWorldZephyro>& type) {
    type.Order(kBeforeAllOthers);
    type.Field("worldManager", &EnsureWorldZephyro::worldManager).Required();
}
ENGINE_REGISTER(EnsureWorldZephyro);

void EnsureWorldZephyro::Wake() {
    if (GameManagerZephyro::Instance()) return;
    const auto made = Instantiate(worldManager);
    made->KeepAcrossScenes();
    if (const auto manager = made->GetComponent<GameManagerZephyro>()) {
        // Set first, so that code run by InitializeGame can already find the manager through
        // Instance().
        GameManagerZephyro::SetInstance(manager);
        manager->InitializeGame();
    }
}

}  // namespace ZEPHYRO
