/*
 * Checks a launcher that sets a bool and a float variable for a while and then puts them back. The
 * fixture makes both variables itself and hands them to the launcher's two events, so the tests
 * see a launch, a refusal or a reset by reading the same variables. Two times matter: a rest of 1
 * s before the next launch and a delay of 3 s before the values return.
 */
#include "framework/modular/variables.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/ambient/zephyro_map_simple_event_launcher.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class SimpleEventsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        launcher = Spawn(R"(
components:
  ZEPHYRO.ZephyroMapSimpleEventLauncher:
    falldownTime: 1
    events:
      - {eventType: ChangeModularBoolValue, moduleVariableTimeToReset: 3}
      - {eventType: ChangeModuleFloatValue, floatTargetValue: 5, moduleVariableTimeToReset: 3})")
                       ->GetComponent<ZephyroMapSimpleEventLauncher>();
        // The variables must be in place before the frames below are stepped, since the values
        // read then, false and 0, are the ones put back later.
        launcher->events[0].boolVariable = flag;
        launcher->events[1].floatValue = number;
        Step(2);  // the launcher reads what its variables start from
    }

    AssetRef<QY::Modular::BoolVariable> flag = MakeAsset<QY::Modular::BoolVariable>();
    AssetRef<QY::Modular::FloatVariable> number = MakeAsset<QY::Modular::FloatVariable>();
    Ref<ZephyroMapSimpleEventLauncher> launcher;
};

TEST_F(SimpleEventsTest, ALaunchChangesItsVariablesForTheirDelayAndRefusesAnotherInItsRest) {
    launcher->Launch();
    EXPECT_TRUE(flag->value());
    EXPECT_EQ(number->value(), 5);

    // Zero serves as a mark: a launch that got through would write 5 over it.
    number->SetRuntimeValue(0);
    launcher->Launch();  // within the rest: refused
    EXPECT_EQ(number->value(), 0);

    // Longer than both the rest of 1 s and the delay of 3 s, so the flag is back and the next
    // launch is accepted.
    Wait(3.1f);
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(number->value(), 0);
    launcher->Launch();
    EXPECT_EQ(number->value(), 5);
}

TEST_F(SimpleEventsTest, LeavingTheViewPutsBackOnlyWhatALaunchChanged) {
    // No launch has happened, so the launcher has nothing to undo and must leave a value that came
    // from elsewhere.
    flag->SetRuntimeValue(true);  // by something else
    launcher->OnEndedUpdating();
    EXPECT_TRUE(flag->value());

    flag->SetRuntimeValue(false);
    launcher->Launch();
    EXPECT_TRUE(flag->value());
    launcher->OnEndedUpdating();
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(number->value(), 0);
    EXPECT_TRUE(launcher->Allowed());  // and it may be launched again at once
}

TEST_F(SimpleEventsTest, APlaneBusyWithAFriendLaunchesNothing) {
    // The other tests leave the player's modules unset and still launch, so the zone is checked
    // only when they are there.
    launcher->playerModules = MakeAsset<PlayerZephyroModularData>();
    launcher->playerModules->IsInPrimaryEventZone = MakeAsset<QY::Modular::BoolVariable>();
    launcher->playerModules->IsInPrimaryEventZone->SetTrue();
    launcher->Launch();
    EXPECT_FALSE(flag->value());
    launcher->dontLaunchIfInPrimaryEvent = false;
    // This launch follows the refused one at once and goes through, so a refusal starts no rest.
    launcher->Launch();
    EXPECT_TRUE(flag->value());
}

}  // namespace
}  // namespace ZEPHYRO
