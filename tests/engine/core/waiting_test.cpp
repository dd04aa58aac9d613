/*
 * Checks how long waiting work, listeners and cached assets live. Runner supplies coroutines that
 * leave their progress in count, so a test starts one, steps frames and reads how far it came.
 * StartRoutine ties the work to an active host, while StartTask lets it outlast deactivation but
 * not the host's destruction.
 */
#include "support/engine_test.h"

using namespace Engine;

namespace {

class Runner : public Behaviour {
public:
    Routine Count() {
        for (;;) {
            ++count;
            co_await NextFrame{};
        }
    }

    Task<int> Answer(float delay) {
        co_await Seconds(delay);
        co_return 42;
    }

    // The count is set only if the answer arrives; a chain that ends early leaves it at 0.
    Routine Ask(Ref<Runner> other, float delay) { count = co_await other->Answer(delay); }

    Routine HideAndGoOn() {
        SetActive(false);
        ++count;
        co_await NextFrame{};
        ++count;
    }

    int count = 0;
};

// Keeps its asset in use for as long as the component exists.
class Holder : public Behaviour {
public:
    AssetRef<DataAsset> asset;
};

using Waiting = EngineTest;

TEST_F(Waiting, ARoutineDiesWithDeactivationAndATaskDoesNot) {
    const auto routine = Add<Runner>(), task = Add<Runner>();
    routine->StartRoutine(routine->Count());
    task->StartTask(task->Count());
    Step();
    for (const auto& runner : {routine, task}) {
        runner->SetActive(false);
        runner->SetActive(true);
    }
    // Both counted 1 on starting and 2 after the first step. Switching back on does not revive the
    // routine, while the task counts two more frames.
    Step(2);
    EXPECT_EQ(routine->count, 2);
    EXPECT_EQ(task->count, 4);

    DestroyImmediate(task);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(Waiting, AStepThatDeactivatesItsHostRunsToItsNextWait) {
    const auto runner = Add<Runner>();
    runner->StartRoutine(runner->HideAndGoOn());
    Step(2);
    EXPECT_EQ(runner->count, 1);
}

TEST_F(Waiting, SecondsFollowTheTimeScale) {
    const auto runner = Add<Runner>();
    Time::SetScale(0.5f);
    runner->StartRoutine(runner->Ask(runner, 0.1f));
    // At half speed 0.1 s of game time takes 0.2 s, which is 12 frames of 1/60 s.
    Step(11);
    EXPECT_EQ(runner->count, 0);
    Step();
    EXPECT_EQ(runner->count, 42);
}

TEST_F(Waiting, AChainEndsWhenAnAwaitedComponentIsDestroyedOrMissing) {
    const auto asker = Add<Runner>(), other = Add<Runner>();
    const RoutineHandle handle = asker->StartRoutine(asker->Ask(other, 0.1f));
    Destroy(other);
    Wait(1);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(asker->count, 0);

    asker->StartRoutine(asker->Ask(other, 0));
    ExpectErrors({"missing reference to Runner"});
}

TEST_F(Waiting, DelayedCallsFireWhileInactiveAndAreCancelledByName) {
    const auto runner = Add<Runner>();
    // A call is no longer pending by the time it runs, so it adds 1 and not 100.
    runner->CallAfter("one", 0.2f, [&] { runner->count += runner->IsCallPending("one") ? 100 : 1; });
    runner->CallAfter("ten", 0.2f, [&] { runner->count += 10; });
    runner->SetActive(false);
    runner->CancelCalls("ten");
    Wait(1);
    EXPECT_EQ(runner->count, 1);
}

TEST_F(Waiting, ListenersMayComeAndGoDuringARaise) {
    const auto owner = Add<Runner>(), doomed = Add<Runner>();
    Event<> event;
    std::string calls;
    // Captured by reference, since the first listener needs an id that is given only after it has
    // been added.
    ListenerId second{};
    event.Add(owner, [&] {
        calls += "a";
        event.Remove(second);
        event.Add(owner, [&] { calls += "n"; });
        DestroyImmediate(doomed);
    });
    second = event.Add(owner, [&] { calls += "b"; });
    event.Add(doomed, [&] { calls += "c"; });
    event.Invoke();
    event.Invoke();
    // The first raise gives "a": b is removed, c loses its owner, and the n just added waits for
    // the next raise. The second gives "an", again without the n added during it.
    EXPECT_EQ(calls, "aan");
}

TEST_F(Waiting, CachedAssetsGoOnlyWhenUnusedAndAsked) {
    AssetRef<DataAsset> used = MakeAsset<DataAsset>();
    AssetCache::Insert("used", used);
    AssetCache::Insert("unused", MakeAsset<DataAsset>());
    // A weak reference alone does not hold an asset, so this one goes by itself; one in the cache
    // stays until a sweep is asked for.
    const Ref<DataAsset> loose = MakeAsset<DataAsset>().Weak();
    Step(3);  // the runtime's start asks for no sweep of what comes after it
    EXPECT_FALSE(loose);
    EXPECT_TRUE(AssetCache::Find("unused"));
    AssetCache::UnloadUnused();
    EXPECT_FALSE(AssetCache::Find("unused"));
    EXPECT_TRUE(AssetCache::Find("used"));
}

TEST_F(Waiting, WhatALeftSceneUsedGoesOnceItsObjectsAreGone) {
    const auto holder = Add<Holder>();
    holder->asset = MakeAsset<DataAsset>();
    AssetCache::Insert("scenery", holder->asset);
    // As the next scene's load does: the objects of the one left are gone only at the end of the frame.
    Scenes::Unload(Scenes::Active());
    // The sweep finds the holder still alive, so the asset stays for now. It has to go within the
    // next frames without being asked for again.
    AssetCache::UnloadUnused();
    EXPECT_TRUE(AssetCache::Find("scenery"));
    Step(3);
    EXPECT_FALSE(AssetCache::Find("scenery"));
}

}  // namespace
