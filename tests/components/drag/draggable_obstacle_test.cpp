/*
 * Hands collisions straight to an obstacle and checks when it loses its collider and when it is
 * destroyed.
 */
#include "components/drag/draggable_obstacle.h"

#include "support/touch_test.h"

using namespace Engine;

using Obstacle = TouchTest;

TEST_F(Obstacle, ThreeSpacedBumpsKnockItOutAndThenItGoesOutOfRange) {
    const auto obstacle =
        Spawn("components: {BoxCollider: {}, RigidBody: {}, DraggableObstacle: {}}")->GetComponent<DraggableObstacle>();
    const auto own = obstacle->GetComponent<Collider>();
    // Far away, so that the bumps made by hand are the only ones.
    const auto player =
        Spawn("{tag: Player, position: [50, 0], components: {BoxCollider: {}}}")->GetComponent<Collider>();
    const auto bumpAfter = [&](float seconds) {
        Wait(seconds);
        obstacle->OnCollisionEnter({*player, *own});
    };
    // At 1, 1.3, 1.6 and 1.7 s. Those at 1.3 and 1.7 follow too closely on one that counted, which
    // leaves two; the bump at 2.3 s is the third.
    for (const float pause : {1.f, 0.3f, 0.3f, 0.1f}) bumpAfter(pause);
    // Before the knockout this call must leave the obstacle alone; the same call after it destroys
    // the object.
    obstacle->OnEndedUpdating();
    Step();
    ASSERT_TRUE(obstacle && own->Enabled());

    bumpAfter(0.6f);
    EXPECT_FALSE(own->Enabled());
    obstacle->OnEndedUpdating();
    Step();
    EXPECT_FALSE(obstacle);
}
