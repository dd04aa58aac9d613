/*
 * Changes the speed of running tweens, at once and through another tween.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTimeScaleTest : public EngineTest {
protected:
    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
};

TEST_F(TweenTimeScaleTest, AFasterClockPlaysTheRestSoonerAndTheScaleCanBeTweened) {
    const Tween slide = Tweens::MoveX(box, 8, 8 * Time::kStep).Easing(Ease::Linear);
    Step(2);
    EXPECT_NEAR(box->Position().x, 2, 1e-3);
    // Two of eight units are done. The other six go by two a frame and take three frames.
    slide.SetTimeScale(2);
    EXPECT_EQ(slide.TimeScale(), 2);
    Step(3);
    EXPECT_FLOAT_EQ(box->Position().x, 8);
    EXPECT_FALSE(slide);

    // Tweening the scale of another tween, as a vehicle speeds up and slows down again.
    const Tween roll = Tweens::MoveX(box, 0, 100 * Time::kStep).Easing(Ease::Linear);
    Tweens::To(
        Lifetime::OfRuntime(), [roll] { return roll.TimeScale(); }, [roll](float s) { roll.SetTimeScale(s); }, 3.f,
        4 * Time::kStep)
        .Easing(Ease::Linear);
    Step(5);
    EXPECT_FLOAT_EQ(roll.TimeScale(), 3);
    // At an unchanged scale five frames would cover 5 · 0.08 = 0.4, so the tween must have gone
    // further.
    EXPECT_LT(box->Position().x, 8 - 5 * 0.08f);
    // An empty handle answers with the neutral scale.
    EXPECT_EQ(Tween().TimeScale(), 1);
}

}  // namespace
}  // namespace Engine
