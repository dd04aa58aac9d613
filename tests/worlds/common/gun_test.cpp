#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "worlds/sirenford/rescue_tools/gun_tool.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"

using namespace Engine;

namespace {

using GunTest = EngineTest;

// The truck's cannon adds a second push to the flight that a bullet still has; the plane's gun fires it from rest.
TEST_F(GunTest, ABulletFiredAgainKeepsOrLosesItsFlightAsItsWorldHasIt) {
    struct Case {
        const char* bullet;
        Vec2 afterSecondShot;  ///< fired along x, then along y
    };
    for (const Case& test :
         {Case{"Sirenford.SirenfordGunToolBullet", {2, 2}}, Case{"ZEPHYRO.ZephyroGunToolBullet", {0, 2}}}) {
        const auto drop = Spawn(std::string("{name: Drop, components: {RigidBody: {mass: 1, gravityScale: 0}, ") +
                                test.bullet + ": {force: 2}}}");
        const auto bullet = drop->GetComponent<Common::GunBullet>();
        ASSERT_TRUE(bullet) << test.bullet;
        Step();
        bullet->InitAndAddForce(Vec3(0), {1, 0, 0});
        Step();
        EXPECT_NEAR(drop->GetComponent<RigidBody>()->Velocity().x, 2, 1e-3f) << test.bullet;
        bullet->InitAndAddForce(Vec3(0), {0, 1, 0});
        Step();
        EXPECT_NEAR(Distance(drop->GetComponent<RigidBody>()->Velocity(), test.afterSecondShot), 0, 1e-3f)
            << test.bullet;
        Destroy(drop);
        Step();
    }
}

}  // namespace
