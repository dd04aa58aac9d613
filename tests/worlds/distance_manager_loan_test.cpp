#include "framework/core/game_manager.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "support/app_test.h"
#include "worlds/marisel/map/world/game_manager_marisel.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;
using Manager = QY::UpdateOnPlayerDistanceManager;

namespace {

template <class WorldManager>
Ref<Transform> ObjectOf() {
    const auto manager = WorldManager::Instance();
    return manager ? Ref<Transform>(manager->GetTransform()) : Ref<Transform>();
}

struct Borrower {
    const char* world;
    const char* open;  ///< the play that opens it
    Ref<Transform> (*manager)();
    Manager::Settings settings;  ///< while it is open
};

void PrintTo(const Borrower& borrower, std::ostream* out) { *out << borrower.world; }

/// Every world that borrows the manager wakes its scenery by what is on the screen.
constexpr Manager::Settings OnScreen(float extra) { return {40, extra, true, true, true, false}; }

const Borrower kBorrowers[] = {
    {"Marisel", "include open/marisel.play", ObjectOf<WX::Manager::GameManagerMarisel>, OnScreen(1)},
    {"Zephyro", "include open/zephyro.play", ObjectOf<ZEPHYRO::GameManagerZephyro>, OnScreen(2)},
    {"Starvane", "include open/starvane.play", ObjectOf<ZEPHYRO::GameManagerZephyro>, OnScreen(2)},
    {"Sirenford", "include open/sirenford.play", ObjectOf<Sirenford::GameManagerSirenford>, OnScreen(2)},
};

class DistanceManagerLoan : public AppTest, public testing::WithParamInterface<Borrower> {};

// The manager goes under the world while it is open; were it left there, it would end with the world, and the scenes
// after it would queue their updaters for ever.
TEST_P(DistanceManagerLoan, TheWorldGivesTheFrameworksManagerBackWithTheSettingsItHad) {
    ASSERT_TRUE(Play("include open/hub.play\n wait 1"));
    const Ref<Manager> manager = Manager::Instance();
    ASSERT_TRUE(manager);
    manager->Apply({55, 3, false, false, false, true});  // unlike any world's, so that each of them shows
    const Manager::Settings before = manager->CurrentSettings();

    ASSERT_TRUE(Play(GetParam().open));
    const Ref<Transform> world = GetParam().manager();
    ASSERT_TRUE(world);
    EXPECT_TRUE(manager->GetTransform().IsChildOf(*world));
    EXPECT_TRUE(manager->CurrentSettings() == GetParam().settings);

    ASSERT_TRUE(Play("home\n wait 2"));
    EXPECT_FALSE(GetParam().manager());
    ASSERT_TRUE(manager) << "the manager outlives the world";
    EXPECT_TRUE(Manager::Instance() == manager);
    EXPECT_TRUE(manager->GetTransform().IsChildOf(QY::GameManager::Instance()->GetTransform()));
    EXPECT_TRUE(manager->CurrentSettings() == before);
}

INSTANTIATE_TEST_SUITE_P(Worlds, DistanceManagerLoan, testing::ValuesIn(kBorrowers),
                         [](const auto& info) { return std::string(info.param.world); });

}  // namespace
