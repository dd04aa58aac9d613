#include "framework/core/game_manager.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "support/app_test.h"
#include "worlds/sirenford/world_manager/game_manager_sirenford.h"

using Sirenford::GameManagerSirenford;
using Manager = QY::UpdateOnPlayerDistanceManager;

namespace {

using RescueWorldManager = AppTest;

struct Settings {
    float distance, extra;
    bool occlusion, activeOnly, gizmos, keepActive;
    bool operator==(const Settings&) const = default;
};

Settings Of(const Manager& manager) {
    return {manager.m_distanceToUpdate, manager.boundsExtraSize,
            manager.useOcclusion,       manager.updateOnlyActiveInHierarchySceneObjects,
            manager.showGizmos,         manager.editorKeepObjectsActiveTrue};
}

// The distance manager goes under the world while it is open; were it left there, it would end with the world, and the
// scenes after it would queue their updaters for ever.
TEST_F(RescueWorldManager, LendsTheDistanceManagerItsSettingsAndTakesThemBackWhenTheWorldCloses) {
    ASSERT_TRUE(Play("include open/hub.play\n wait 1"));
    Manager::Init();
    const Engine::Ref<Manager> manager = Manager::Instance();
    ASSERT_TRUE(manager);
    const Settings before = Of(*manager);

    ASSERT_TRUE(Play("include open/sirenford.play"));
    ASSERT_TRUE(GameManagerSirenford::Instance());
    EXPECT_TRUE(manager->GetTransform().IsChildOf(GameManagerSirenford::Instance()->GetTransform()));
    EXPECT_TRUE(Of(*manager) == (Settings{40, 2, true, true, true, false}));

    ASSERT_TRUE(Play("tap Home\n wait 3"));
    EXPECT_FALSE(GameManagerSirenford::Instance());
    ASSERT_TRUE(manager) << "the manager outlives the world";
    EXPECT_TRUE(manager->GetTransform().IsChildOf(QY::GameManager::Instance()->GetTransform()));
    EXPECT_TRUE(Of(*manager) == before);
}

}  // namespace
