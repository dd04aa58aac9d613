/*
 * Plays touches on a scene and checks which behaviours hear of them and in what order. The
 * behaviours append their name and a sign to one shared text: + for began, ~ for updated, - for
 * ended and ! for a tap. Heard returns that text and empties it, so an expectation covers just the
 * calls since the one before. Long touch listeners have to register with the manager, while
 * tappable and draggable objects are found under the finger.
 */
#include "framework/input/touch_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/target_joint.h"
#include "support/touch_test.h"

using namespace Engine;
using namespace QY::Interfaces;
using QY::TouchManager;

namespace {

struct Calls {
    std::string text;
};

void Note(const Behaviour& who, const char* what) { State<Calls>().text += who.Name() + what + " "; }
std::string Heard() { return std::exchange(State<Calls>().text, {}); }

struct Listener : Behaviour, ITouchLong {
    // Registers itself on waking, so adding the component is enough to be heard. For the fixture's
    // own listener this happens before TouchManager::Init, and the registration must still count.
    void Wake() override {
        allowTouch = true;
        TouchManager::AddTouchListener(this);
    }
    void OnTouchBegan(Vec3) override {
        Note(*this, "+");
        onBegan.Invoke();
    }
    void OnTouchUpdated(Vec3) override { Note(*this, "~"); }
    void OnTouchEnded(Vec3, float, float) override { Note(*this, "-"); }

    Event<> onBegan;
};

struct Bell : Behaviour, ITouchTapOnObject {
    void Wake() override { allowTouch = true; }
    bool OnTapOnObject(Vec3) override {
        Note(*this, "!");
        return passes;
    }

    // Returned by the tap: false keeps the touch from the long touch listeners, true lets it go on
    // to them.
    bool passes = false;
};

struct Toy : Behaviour, ITouchDraggable {
    DragType DraggingType() const override { return type; }
    void OnDragBegan() override { Note(*this, "+"); }
    void OnDragEnded(float, float) override { Note(*this, "-"); }

    DragType type = DragType::transform;
};

class TouchManagerTest : public TouchTest {
protected:
    TouchManagerTest() {
        TouchManager::Init();
        Step();
    }

    Ref<Listener> a = Add<Listener>("a");  // before the manager exists
};

TEST_F(TouchManagerTest, TheNewestListenerIsFirstAndMayRemoveOrOutliveOthers) {
    const auto b = Add<Listener>("b"), c = Add<Listener>("c");
    // Already registered: adding it again must neither move it to the front nor make it heard
    // twice.
    TouchManager::AddTouchListener(a);
    // Takes b out while the manager is going through its listeners. b comes after c, so it must
    // not be called any more, and a must not be skipped.
    c->onBegan.Add(c, [&] { TouchManager::RemoveTouchListener(b); });
    Press({0, 0});
    Step();
    // Gone before the release, so no "c-" is heard and a still gets its end.
    DestroyImmediate(c);
    Release();
    EXPECT_EQ(Heard(), "c+ a+ c~ a~ a- ");
}

TEST_F(TouchManagerTest, AListenerThatRefusesIsEndedOnceAndReturnsOnce) {
    const auto b = Add<Listener>("b");
    Press({0, 0});
    // Both refuse in the middle of a touch. Each is ended once, without a further update, and the
    // later release adds nothing.
    a->allowTouch = b->allowTouch = false;
    Step(2);
    EXPECT_FALSE(TouchManager::Instance()->IsUsingLongTouch());
    Release();
    EXPECT_EQ(Heard(), "b+ a+ b- a- ");

    DestroyImmediate(b);
    a->allowTouch = true;
    TouchManager::AddTouchListener(a);
    Press({0, 0});
    // The forced end is silent: neither it nor the release after it sends a an end, so "a+ " is
    // all that is heard. The single "+" also shows that a was registered only once.
    TouchManager::Instance()->ForceEndLongTouch();
    Release();
    EXPECT_EQ(Heard(), "a+ ");
}

TEST_F(TouchManagerTest, TheNearestThatAnswersWinsAndATieGoesToTheDraggable) {
    // Lies nearest to the finger but has no touch behaviour, so it must not block the bell beside
    // it.
    SpawnDisc("mute", {0, 0, 0});
    const auto bell = SpawnDisc("bell", {0.5f, 0, 0})->AddComponent<Bell>();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "bell! ");
    bell->passes = true;
    Tap({0, 0});
    EXPECT_EQ(Heard(), "bell! a+ a- ");

    // Same place as the bell except for its depth, which makes the tie that the draggable wins.
    const auto toy = SpawnDisc("toy", {0.5f, 0, 1})->AddComponent<Toy>();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "toy+ toy- ");
    toy->allowLongTouchToPass = true;
    Press({0, 0});
    // Withdrawing the permission during the press ends the drag. Toy and listener are both ended
    // exactly once.
    toy->allowDrag = false;
    Step();
    Release();
    EXPECT_EQ(Heard(), "toy+ a+ toy- a- ");
}

TEST_F(TouchManagerTest, EveryKindOfDragBringsTheObjectToTheFinger) {
    for (const DragType type : {DragType::transform, DragType::rigidbody2D, DragType::targetJoint}) {
        const auto object = SpawnDisc("toy", {0, 0, 2});
        object->AddComponent<Toy>()->type = type;
        // The two physics kinds move a body, so they need one. The plain kind moves the transform
        // directly.
        if (type != DragType::transform) object->AddComponent<RigidBody>();
        Press({0, 0});
        Move({3, 2});
        Wait(1.5f);
        // The finger has only x and y, so the object must keep its own depth of 2.
        EXPECT_LT(glm::distance(object->GetTransform().Position(), Vec3(3, 2, 2)), 0.1f) << EnumName(type);
        Release();
        // No joint is added in this test: the drag brings it along, and after the release it stays
        // on the object, switched off.
        if (type == DragType::targetJoint) EXPECT_FALSE(object->GetComponent<TargetJoint>()->Enabled());
        // Cleared away so that the next round has just its own disc under the finger.
        DestroyImmediate(object);
    }
}

}  // namespace
