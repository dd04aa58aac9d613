/*
 * Plays the real game through scripted steps and checks the scenery around the plane: a shooting
 * star, a volcano, the camera zone beside it, a cloud bunny and a tulip. Each test calls Open
 * first, which loads a flight_school map and waits until the plane is visible. It then fetches the
 * component it needs and drives it, either by calling its methods or by steering the plane into
 * its reach. The waits let animations and particles run, so the checks that follow depend on their
 * lengths.
 */
#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/render/vector_frame_animator.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/ambient/ambient_effects.h"
#include "worlds/zephyro/flight/ambient/svg_animator_selec_frame.h"
#include "worlds/zephyro/flight/ambient/zephyro_animal_cloud_event.h"
#include "worlds/zephyro/flight/flight_map/zephyro_map_camera_event.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class AmbientTest : public AppTest {
protected:
    void Open(const std::string& map) {
        ASSERT_TRUE(
            Play("options --scene flight_school/" + map + " --managers\n until visible PlayerZephyro\n wait 2"));
    }
};

TEST_F(AmbientTest, AShootingStarFliesOnceAtATimeAndWaitsAtTheStartOfItsPath) {
    Open("day");
    const auto star = SceneObject::Find("FallingStar/Star")->GetComponent<ZephyroFallingStar>();
    star->Play();
    // The star is still busy 0.8 s into its flight and free again by 1.8 s; both waits must keep
    // to their side of the flight's end.
    ASSERT_TRUE(Play("wait 0.8"));
    EXPECT_FALSE(star->Allowed());
    star->Play();  // ignored: it is still flying
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_TRUE(star->Allowed());
    // One sound for two calls to Play shows that the second neither started a flight at once nor
    // was saved up for later.
    EXPECT_EQ(Audio::TimesPlayed("sparkle"), 1);
    EXPECT_FLOAT_EQ(star->followBezier->position, 0);
}

TEST_F(AmbientTest, TheVolcanoIsQuietWhileThePlaneIsBusyWithAFriend) {
    Open("prehistoric");
    const auto volcano = FindComponent<VulcanoEruptionPlayParticles>();
    const auto sparks = volcano->particlesToPlay.back();
    volcano->blockParticlesIf->SetTrue();
    volcano->PlayParticles();
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(sparks->ParticleCount(), 0);
    volcano->blockParticlesIf->SetFalse();
    volcano->PlayParticles();
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_GT(sparks->ParticleCount(), 0);
}

TEST_F(AmbientTest, NearTheVolcanoTheCameraStandsBackAndLeavingGivesItsSizeBack) {
    Open("prehistoric");
    const auto size = GameManagerZephyro::Instance()->State->CamModules->TargetSize;
    // The usual size comes from the variable's initial value, so the later comparison does not
    // depend on what the size is at this moment.
    const float usual = size->InitialValue;
    ASSERT_TRUE(Play("hold 0.75,0.45 until field PlayerZephyro Transform.position.x > 3 5\n wait 1"));
    EXPECT_FLOAT_EQ(size->value(), 16);
    ASSERT_TRUE(Play("hold 0.95,0.5 3"));
    EXPECT_FLOAT_EQ(size->value(), usual);

    const auto zone = FindComponent<ZephyroMapCameraEvent>();
    AssetRef<QY::Modular::Vector3Variable> place = zone->cameraCurrentPosition;
    // Both camera positions of the zone now share one variable, so the place can be read back from
    // it after SetInZone.
    zone->cameraEventPosition = place;
    zone->playerCurrentPosition = GameManagerZephyro::PlayerModules()->CurrentWorldPosition;
    zone->setCustomPosition = zone->setCameraPositionBetweenPlayerAndCustomPosition = true;
    zone->cameraCustomPositionTransform = zone->GetTransform();
    zone->SetInZone();
    // Only x and y are compared. With the zone at x 10 and the player at x 4, the camera belongs
    // at x 7.
    const Vec2 middle = (Vec2(zone->GetTransform().Position()) + Vec2(zone->playerCurrentPosition->value())) * 0.5f;
    EXPECT_LT(Distance(Vec2(place->value()), middle), 0.01f);
}

TEST_F(AmbientTest, ABumpedCloudBunnyParachutesDownAndComesBackAsItWas) {
    Open("day");
    ASSERT_TRUE(Play("hold 0.02,0.62 until field PlayerZephyro Transform.position.x < -57 8\n wait 1"));
    const auto bunny = SceneObject::Find("AnimalCloud")->GetComponent<ZephyroAnimalCloudEvent>();
    EXPECT_FALSE(bunny->Allowed());
    EXPECT_EQ(bunny->frameAnimator->FrameIndex(), 1);
    EXPECT_TRUE(bunny->parachute->Owner().ActiveSelf());
    EXPECT_LT(bunny->graphicsParent->LocalPosition().y, 0);
    bunny->PlayAnimation();  // once at a time
    ASSERT_TRUE(Play("wait 12"));
    EXPECT_TRUE(bunny->Allowed());
    EXPECT_EQ(bunny->frameAnimator->FrameIndex(), 0);
    EXPECT_FALSE(bunny->parachute->Owner().ActiveSelf());
    // This comparison is exact, so the bunny has to be put back on its starting place, not just
    // near it.
    EXPECT_EQ(bunny->graphicsParent->LocalPosition(), Vec3(0));
}

TEST_F(AmbientTest, ATulipStepsOpenToItsLastPictureAndNoFurther) {
    Open("day");
    const auto tulip = SceneObject::Find("Tulips/Tulip3")->GetComponent<SVGAnimatorSelecFrame>();
    const auto pictures = tulip->GetComponent<VectorFrameAnimator>();
    // Without this the tulip could close by itself during the waits and spoil the count of its
    // steps.
    tulip->resetAfterTime = false;
    tulip->SelectNextFrame();
    EXPECT_EQ(pictures->FrameIndex(), 1);
    tulip->SelectNextFrame();
    EXPECT_EQ(pictures->FrameIndex(), 1);  // the last picture waits a moment
    ASSERT_TRUE(Play("wait 0.4"));
    EXPECT_EQ(pictures->FrameIndex(), 2);
    // On the last picture the tulip accepts no further step, so the next call has to leave it at
    // 2.
    EXPECT_FALSE(tulip->Allowed());
    tulip->SelectNextFrame();
    ASSERT_TRUE(Play("wait 0.4"));
    EXPECT_EQ(pictures->FrameIndex(), 2);
    tulip->ResetToFirstFrame();
    EXPECT_EQ(pictures->FrameIndex(), 0);

    tulip->resetAfterTime = true;  // a touch opens it for a while
    tulip->SelectNextFrame();
    ASSERT_TRUE(Play("wait 4.1"));
    EXPECT_EQ(pictures->FrameIndex(), 0);
}

}  // namespace
}  // namespace ZEPHYRO
