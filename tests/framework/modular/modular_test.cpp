/*
 * Checks events with their listeners, list variables and references to variables. Each listener
 * built by Listen appends its name to a shared text, and Raise returns and empties that text, so a
 * result such as "ABC" shows who answered and in what order. The later tests cover values that
 * several holders share through one asset.
 */
#include "framework/modular/game_event.h"
#include "framework/modular/list_variables.h"
#include "framework/modular/references.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace QY::Modular;

namespace {

class GameEvents : public EngineTest {
protected:
    Ref<GameEventListener> Listen(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<GameEventListener>([&](GameEventListener& listener) {
            // Listeners answer without a call to Register, so the event is assigned while the
            // component is being added.
            listener.Event = event;
            listener.Response.Add(listener, [this, name] { answers += name; });
        });
    }

    std::string Raise() {
        event->Raise();
        return std::exchange(answers, {});
    }

    AssetRef<GameEvent> event = MakeAsset<GameEvent>();
    std::string answers;
};

TEST_F(GameEvents, ListenersAnswerInOrderAndAOneShotOnlyOnce) {
    // A is registered already, and doing it again must not make it answer twice.
    Listen("A")->Register();
    Listen("B")->unregisterAfterPlaying = true;
    const auto c = Listen("C");
    // B removes itself while the event is being raised, and C after it must still be reached.
    EXPECT_EQ(Raise(), "ABC");
    EXPECT_EQ(Raise(), "AC");
    c->SetActive(false);
    EXPECT_EQ(Raise(), "A");
}

TEST_F(GameEvents, UnregisteringALaterListenerCallsNobodyTwice) {
    const auto a = Listen("A");
    Listen("B");
    const auto c = Listen("C");
    // C is removed before its turn comes: it stays silent, and B is still called exactly once.
    a->Response.Add(a, [&] { c->Unregister(); });
    EXPECT_EQ(Raise(), "AB");
}

TEST_F(GameEvents, OneThatRegistersDuringARaiseAnswersFirstNextTime) {
    const auto a = Listen("A"), late = Listen("L");
    // Listen has registered it, so it is taken out first to come back during the raise.
    late->Unregister();
    a->Response.Add(a, [&] { late->Register(); });
    EXPECT_EQ(Raise(), "A");
    // The newcomer was left out of the running raise and now stands before A.
    EXPECT_EQ(Raise(), "LA");
}

using Variables = EngineTest;

TEST_F(Variables, AListIsItsInitialValueUntilCleared) {
    const auto list = MakeAsset<BoolListVariable>();
    EXPECT_FALSE(list->GetValue(3));
    list->Add(false);
    list->Add(true);
    // Index 7 lies beyond both elements and still reads true, which is the second element's value.
    // On the empty list above, an index gave false.
    EXPECT_TRUE(list->GetValue(7));
    // Until Clear is called, Add writes to the initial value as well.
    EXPECT_EQ(list->InitialValue.size(), 2u);
    list->Clear();
    list->Add(true);
    // After Clear, Add changes just the current content, so Reset can bring back the two initial
    // elements.
    EXPECT_EQ(list->InitialValue.size(), 2u);
    list->Reset();
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(Variables, AReferenceWritesThroughToItsVariable) {
    TransformReference first, second;
    first.UseConstant = second.UseConstant = false;
    // Both references share one asset, so a transform set through the first is seen through the
    // second.
    first.DynamicTransform = second.DynamicTransform = MakeAsset<TransformRefVariable>();
    EXPECT_FALSE(TransformReference::Exists(second));
    // Asking for a transform that is not set answers false and also logs this text.
    EXPECT_EQ(TakeErrors(), "transform Ref doesn't exist\n");
    first.SetTransform(SceneObject::Create("Truck")->GetTransform());
    EXPECT_EQ(second.Name(), "Truck");
}

}  // namespace
