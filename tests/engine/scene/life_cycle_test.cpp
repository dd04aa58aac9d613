/*
 * Checks when component hooks run by having test components write each hook into a shared diary,
 * then comparing its text. The components append to one Diary held as engine state, and TakeDiary
 * reads and empties it, so each expectation covers just what happened since the last take. A
 * component can also run an action inside a chosen hook, which lets the tests destroy or
 * deactivate things in the middle of a frame.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

struct Diary {
    std::string text;
};

// Leaves an empty text behind, so a second take straight after gives "".
std::string TakeDiary() { return std::exchange(State<Diary>().text, {}); }

/// Writes its hooks into the diary, and runs `action` in the one named `actIn`.
class Witness : public Behaviour {
public:
    static void Describe(Type<Witness>& type) { type.Field("other", &Witness::other); }

    Ref<Witness> other;
    std::string actIn;
    std::function<void(Witness&)> action;

private:
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        State<Diary>().text += Name() + ":" + hook + " ";
        // The entry is written first because the action may destroy this component. With actIn
        // left empty no hook matches, so an unset action, which would throw when called, is not
        // reached.
        if (hook == actIn) action(*this);
    }
};
ENGINE_REGISTER(Witness);

class EarlyWitness : public Witness {
public:
    static void Describe(Type<EarlyWitness>& type) {
        type.Base<Witness>();
        // Puts these hooks ahead of those of a plain Witness, whatever the order in the tree.
        type.Order(-1);
    }
};
ENGINE_REGISTER(EarlyWitness);

class LifeCycle : public EngineTest {
protected:
    Ref<Witness> AddActing(std::string hook, std::function<void(Witness&)> action) {
        // The fields are set in the callback rather than on the returned reference, so that an
        // action meant for wake or enable is there when those hooks run.
        return SceneObject::Create("A")->AddComponent<Witness>([&](Witness& witness) {
            witness.actIn = hook;
            witness.action = action;
        });
    }
};

TEST_F(LifeCycle, HooksComeInOrderAndInactiveObjectsWait) {
    const auto root = Spawn(R"({name: Root, children: [
        {name: A, components: {Witness: }},
        {name: B, components: {EarlyWitness: }},
        {name: C, active: false, components: {Witness: }},
        {name: D, components: {Witness: {enabled: false}}}]})");
    // B leads although A stands first in the tree. C is inactive and gets no hook at all, while D,
    // merely disabled on an active object, wakes but is not enabled.
    EXPECT_EQ(TakeDiary(), "B:wake B:enable A:wake A:enable D:wake ");
    Step();
    // Every start comes before the first update, and D gets neither.
    EXPECT_EQ(TakeDiary(), "B:start A:start B:update A:update ");

    // Destruction is put off: the object is still there after the call, gets the update of the
    // next step, and goes at the end of it.
    Destroy(root);
    EXPECT_TRUE(root);
    Step();
    // All disables come before the first destroy. D was never enabled, so it has no disable, and C
    // never woke, so it has no destroy.
    EXPECT_EQ(TakeDiary(), "B:update A:update A:disable B:disable A:destroy B:destroy D:destroy ");
    EXPECT_FALSE(root);
}

TEST_F(LifeCycle, AComponentMayRemoveOrDeactivateItselfInAnyHook) {
    const std::function<void(Witness&)> actions[] = {
        [](Witness& self) { self.SetActive(false); },
        [](Witness& self) { DestroyImmediate(self); },
        [](Witness& self) { DestroyImmediate(self.Owner()); },
    };
    for (const auto& action : actions) {
        // Three actions in six hooks make 18 cases, each with a fresh component.
        for (const char* hook : {"wake", "enable", "start", "update", "disable", "destroy"}) {
            const Ref<Witness> witness = AddActing(hook, action);
            Step();
            // The action may have destroyed the component already, so this must also accept a
            // reference that leads nowhere.
            DestroyImmediate(witness);
            const std::string diary = TakeDiary();
            // Enable and disable come as a pair or not at all. The two searches don't disturb each
            // other, as "disable" does not contain "enable".
            EXPECT_EQ(diary.find("enable") != std::string::npos, diary.find("disable") != std::string::npos) << diary;
            EXPECT_TRUE(diary.ends_with("destroy ")) << diary;
            Step();
            EXPECT_EQ(TakeDiary(), "") << hook;
        }
    }
}

TEST_F(LifeCycle, AMissingReferenceIsLoggedAndTheFrameGoesOn) {
    // Nothing sets other, so the call through it fails in the middle of A's update. B is added
    // later and updates after A, so its entry shows that the frame went on.
    AddActing("update", [](Witness& self) { self.other->SetActive(false); });
    Add<Witness>("B");
    Step();
    ExpectErrors({"A (Witness): missing reference to Witness"});
    EXPECT_THAT(TakeDiary(), HasSubstr("B:update"));
}

TEST_F(LifeCycle, UnloadingSparesWhatIsKeptAndHooksStillReachTheirParents) {
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    std::string parentName;
    const auto witness =
        AddActing("destroy", [&](Witness& self) { parentName = self.GetTransform().Parent()->Name(); });
    // Both A and its parent belong to the scene being unloaded, yet A's destroy hook must still be
    // able to read the parent's name.
    witness->GetTransform().SetParent(SceneObject::Create("Parent")->GetTransform());

    Scenes::Unload(Scenes::Active());
    EXPECT_FALSE(witness);
    EXPECT_EQ(parentName, "Parent");
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ACloneRefersToItsOwnPartsAndKeepsOuterReferences) {
    const auto outside = Add<Witness>("Outside");
    const auto original =
        Spawn("{name: A, components: {Witness: {other: B}}, children: [{name: B, components: {Witness: }}]}");
    original->GetComponent<Witness>()->other->other = outside;

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    const Ref<Witness> clone = Instantiate(original->GetComponent<Witness>());
    EXPECT_EQ(clone->Name(), "A(Clone)");
    // A reference to a part of the copied tree is turned to the copy's own part; one that leads
    // out of the tree stays as it was.
    EXPECT_EQ(clone->other->Path(), "A(Clone)/B");
    EXPECT_EQ(clone->other->other, outside);
}

TEST_F(LifeCycle, AClonePreparedAheadSleepsUntilTheNextInstantiateOfItsTemplatePutsItIn) {
    const auto original =
        MakeTemplate("{name: A, components: {Witness: {other: B}}, children: [{name: B, components: {Witness: }}]}");
    original->CloneAhead();
    EXPECT_EQ(TakeDiary(), "");
    // Made then: what the template says afterwards is not in it.
    original->GetComponent<Witness>()->other = nullptr;

    const Ref<Witness> ahead = Instantiate(original)->GetComponent<Witness>();
    EXPECT_EQ(TakeDiary(), "A(Clone):wake A(Clone):enable B:wake B:enable ");
    EXPECT_EQ(ahead->Name(), "A(Clone)");
    EXPECT_EQ(ahead->other->Path(), "A(Clone)/B");
    // Once: the next is made as it is put in.
    const Ref<Witness> next = Instantiate(original)->GetComponent<Witness>();
    EXPECT_NE(next, ahead);
    // The template's reference is null by now and this copy shows it, unlike the one prepared
    // earlier.
    EXPECT_FALSE(next->other);
}

TEST_F(LifeCycle, ADelayedDestructionComesOnTime) {
    const auto object = SceneObject::Create("A");
    Destroy(object, 0.5f);
    // The counts fit steps of a sixtieth of a second: 29 make about 0.483 s, and the 30th reaches
    // 0.5 s. Another step length needs other counts.
    Step(29);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

}  // namespace
