/*
 * Launches tweens on one box through the registry and checks which of them it still knows, which
 * callbacks have run and where the box ends up. Callbacks made by Note append their letter to a
 * shared string, so its contents give both the number and the order of the calls.
 */
#include "framework/utilities/tween_registry.h"

#include "framework/utilities/tween_scale_utility.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class TweenRegistryTest : public EngineTest {
protected:
    Callback<> Note(char event) {
        return {box, [this, event] { notes += event; }};
    }
    float Scale() const { return box->GetTransform().LocalScale().x; }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

TEST_F(TweenRegistryTest, ANewTweenReplacesItsKindAndCallsBackAtOnceAndAtItsEnd) {
    const Tween first = QY::Tween::LaunchScale(box, 5, 1, Note('a'));
    QY::Tween::LaunchMove(box, kUp, 1);
    QY::Tween::LaunchScale(box, 2, 0.1f, Note('b'));
    EXPECT_FALSE(first);
    // The launch that replaces a scale tween runs its own callback at once, and the replaced
    // tween's 'a' stays silent. The move is of another kind and survives, hence two tweens.
    EXPECT_EQ(notes, "b");
    EXPECT_EQ(QY::Tween::TweensOfSceneObject(box)->size(), 2u);
    Step(6);
    EXPECT_EQ(notes, "bb");
    EXPECT_EQ(Scale(), 2);
    EXPECT_FALSE(QY::Tween::HasTweenOfType(box, TweenKind::Scale));
}

TEST_F(TweenRegistryTest, CancellingStopsInPlaceAndClearingOnlyForgets) {
    QY::Tween::LaunchScale(box, 5, 1, Note('a'));
    EXPECT_TRUE(QY::Tween::CancelTween(box, TweenKind::Scale, Note('b')));
    const int id = QY::Tween::LaunchScale(box, 5, 1, Note('c')).Serial();
    EXPECT_TRUE(QY::Tween::CancelTween(box, id, false));
    EXPECT_FALSE(QY::Tween::CancelTween(box, id, false));
    // Cancelling by kind runs the tween's own callback before the one passed in. Cancelling by
    // serial with false leaves 'c' unheard.
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(Scale(), 1);

    const Tween forgotten = QY::Tween::LaunchRotationZ(box, 90, 1);
    QY::Tween::ClearDictionary();
    EXPECT_FALSE(QY::Tween::CancelTweensInSceneObject(box));
    EXPECT_TRUE(forgotten.IsPlaying());
}

TEST_F(TweenRegistryTest, ScaleDownRestoresEachObjectDespiteEmptyEntries) {
    const auto utility = box->AddComponent<TweenScaleUtilityWithDelay>();
    utility->objects = {nullptr, box};
    utility->targetScale = Vec3(3);
    utility->animationDuration = 1;
    utility->reset = true;
    Step();
    // The reset starts the growth from near zero, although the box stood at 1. ScaleDown must then
    // lead back to that 1, not to the target of 3.
    EXPECT_LT(Scale(), 0.2f);
    utility->ScaleDown();
    Step(5);
    EXPECT_EQ(Scale(), 1);
}

}  // namespace
