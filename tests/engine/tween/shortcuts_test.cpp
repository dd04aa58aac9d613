/*
 * Checks that the ready-made tweens reach the properties they are meant for, and that a curve path
 * answers in world space. Each test starts from objects of its own, lets a second pass where a
 * tween is involved, and reads the result from the target.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/tween/curve_path.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TweenShortcutTest = EngineTest;

TEST_F(TweenShortcutTest, ReachRectanglesGroupsMaterialsAndSounds) {
    const Ref<RectTransform> rect = RectTransform::Create("Panel");
    const auto group = rect->AddComponent<CanvasGroup>();
    const auto source = Add<AudioSource>();
    const auto material = MakeAsset<Material>();
    // The two moves run on the same rectangle for different times, so neither may write the
    // other's axis.
    Tweens::MoveAnchoredX(rect, 30, 1);
    Tweens::MoveAnchoredY(rect, 40, 0.5f);
    Tweens::FadeObject(*rect, 0.5f, 1);
    Tweens::Volume(source, 0.25f, 1);
    Tweens::MaterialColor(material, "_Tint", Colors::kRed, 1);
    Wait(1);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, 40));
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(source->volume, 0.25f);
    EXPECT_EQ(material->GetColor("_Tint"), Colors::kRed);
}

TEST_F(TweenShortcutTest, ALookIsReaimedAtAnotherPoint) {
    Transform& eye = SceneObject::Create("Eye")->GetTransform();
    const Tween look = Tweens::LookAt(eye, kRight, 1).Kept();
    // The eye stays at the origin, so a point is also the direction to it. Keeping the tween lets
    // it be aimed again after it has ended.
    for (Vec3 point : {Vec3(-3, 4, 1), Vec3(2, -1, 0)}) {
        look.Reaim(point).Restart();
        Wait(1);
        EXPECT_LT(AngleBetween(eye.Forward(), point), 0.01f);
    }
}

TEST_F(TweenShortcutTest, ACurvePathAnswersInTheWorldAndFollowsItsKeys) {
    const auto path =
        Spawn("{name: Path, position: [10, 0], components: {CurvePath: {points: [[0, 0], {position: [4, 0]}]}}}")
            ->GetComponent<CurvePath>();
    // The keys are local: halfway from 0 to 4, moved by the object's 10, is 12.
    EXPECT_LT(Distance(path->PointAt(0.5f), Vec3(12, 0, 0)), 0.01f);
    path->SetKeyPosition(1, {10, 6, 0});
    // SetKeyPosition takes a world position: halfway from (10, 0) to (10, 6) is (10, 3). Read as
    // local, it would give (15, 3).
    EXPECT_LT(Distance(path->PointAt(0.5f), Vec3(10, 3, 0)), 0.01f);
    EXPECT_LT(AngleBetween(path->RotationAt(0.5f) * kForward, kUp), 0.01f);
}

}  // namespace
}  // namespace Engine
