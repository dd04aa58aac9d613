/*
 * Plays the search without any touch input: the tests hand made-up animals straight to Check and
 * look at the flags, the targets left and the number of endings. The fixture owns the flags and
 * the game-over event, and MakeSearch wires those same assets into the controller, so both sides
 * see each change. A listener counts the endings in gameOvers, which reveals a level that ends
 * twice. Flags that a test wants left over must be raised before MakeSearch, because waking the
 * controller clears them.
 */
#include "engine/physics/box_collider.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"
#include "worlds/peekwood/search_controller.h"

using namespace Engine;
using namespace PEEKWOOD;
using QY::Modular::BoolVariable;
using QY::Modular::GameEvent;

namespace {

class SearchTest : public EngineTest {
protected:
    SearchTest() {
        // The loop goes over the addresses of the members, so that it fills the fixture's own
        // fields and not copies of them.
        for (auto* flag : {&gameHasStarted, &isTouching, &isSearching, &isDragging, &modelFound})
            *flag = MakeAsset<BoolVariable>();
        gameOver = MakeAsset<GameEvent>();
        const Ref<SceneObject> counter = SceneObject::Create("Counter");
        const auto listener = counter->AddComponent<QY::Modular::GameEventListener>();
        // The event is set before Register, which needs to know what to listen to.
        listener->Event = gameOver;
        listener->Register();
        listener->Response.Add(Lifetime::OfRuntime(), [this] { ++gameOvers; });
    }

    AssetRef<SearchModelInfoPKW> Kind(const std::string& type) {
        auto kind = MakeAsset<SearchModelInfoPKW>();
        kind->searchModelType = type;
        // Nothing exists at this address, so loading an icon fails. The tests thus also cover a
        // search that has to go on without its picture.
        kind->address = "Nowhere/" + type;
        return kind;
    }

    // Each call makes a new object that shares the kind it is given, so two animals of one kind
    // are different objects with the same searchModel.
    Ref<SceneObject> Animal(const AssetRef<SearchModelInfoPKW>& kind) {
        const Ref<SceneObject> animal = SceneObject::Create(kind->searchModelType);
        animal->SetTag(SearchControllerPKW::kInteractTag);
        animal->AddComponent<BoxCollider>();
        animal->AddComponent<SearchModelPKW>()->searchModel = kind;
        return animal;
    }

    /// A level whose search starts with these targets, the pause after a find lasting `pause` seconds.
    Ref<SearchControllerPKW> MakeSearch(std::vector<AssetRef<SearchModelInfoPKW>> targets, float pause) {
        const Ref<SceneObject> object = SceneObject::Create("Search");
        // The controller must not start before its events, flags and targets are set, since its
        // start already uses them.
        object->SetActive(false);
        const auto search = object->AddComponent<SearchControllerPKW>();
        search->gameOverEvent = gameOver;
        search->onModelFoundEvent = MakeAsset<GameEvent>();
        search->onFirstSearchInstantiatedEvent = MakeAsset<GameEvent>();
        search->gameHasStarted = gameHasStarted;
        search->isTouching = isTouching;
        search->isSearching = isSearching;
        search->isDragging = isDragging;
        search->modelFound = modelFound;
        search->successStarParticleDuration = MakeAsset<QY::Modular::FloatVariable>();
        search->successStarParticleDuration->SetRuntimeValue(pause);
        search->searchModels = std::move(targets);
        search->loupe = SceneObject::Create("Loupe");
        object->SetActive(true);
        return search;
    }

    AssetRef<BoolVariable> gameHasStarted, isTouching, isSearching, isDragging, modelFound;
    AssetRef<GameEvent> gameOver;
    int gameOvers = 0;
};

// A level left in the middle of a replacement hands on its flags; the next one must not refuse its finds.
TEST_F(SearchTest, StartingALevelClearsTheFlagsThatTheLastOneLeft) {
    for (const auto& flag : {isTouching, isSearching, modelFound}) flag->SetTrue();
    const auto cow = Kind("COW");
    const auto search = MakeSearch({cow}, 0);
    EXPECT_FALSE(isTouching->value());
    EXPECT_FALSE(isSearching->value());
    EXPECT_FALSE(modelFound->value());
    // The cow is the only target, so this one find ends the level. It would be refused if the
    // flags raised above were still up.
    search->Check(Animal(cow));
    EXPECT_EQ(gameOvers, 1);
    // A finished level is stored as one under its scene's name, the value for which the level map
    // shows a trophy.
    EXPECT_EQ(StoredSettings::GetInt(Scenes::Active()->Name()), 1);
}

// The last find can come while the find before it still pauses for its stars: the level still ends once, and
// only an animal of the type shown, any of them, counts.
TEST_F(SearchTest, TheLevelEndsOnceWhenTheLastFindComesDuringThePause) {
    const auto cow = Kind("COW"), pig = Kind("PIG");
    const auto search = MakeSearch({cow, pig}, 1.5f);
    // Both are taken from the controller rather than from cow and pig, so the test does not depend
    // on which is shown first. They are copies, since the list shrinks with each find.
    const auto first = search->Targets()[0];
    const auto second = search->Targets()[1];
    // The second target is not the one shown yet, so finding it now leaves both in the list.
    search->Check(Animal(second));
    EXPECT_EQ(search->Targets().size(), 2u);
    search->Check(Animal(first));
    search->Check(Animal(first));  // a second animal of the same kind, while the next is loading
    EXPECT_EQ(search->Targets().size(), 1u);
    Wait(0.3f);  // the next icon's load has failed by now, and the search goes on
    EXPECT_FALSE(isSearching->value());
    // Only 0.3 of the pause's 1.5 seconds have gone by, so this last find falls within it.
    search->Check(Animal(second));
    EXPECT_EQ(gameOvers, 1);
    // Longer than the whole pause, so whatever either find left pending has run by now and could
    // have ended the level again.
    Wait(2);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(modelFound->value());
}

TEST_F(SearchTest, TheStarsBurstFromTheMiddleOfTheAnimalFound) {
    const auto search = MakeSearch({Kind("COW"), Kind("PIG")}, 1);
    search->successStarParticles = SceneObject::Create("Stars");
    search->successStarParticles->GetTransform().SetPosition({0, 0, -3});
    const Ref<SceneObject> animal = Animal(search->Targets()[0]);
    animal->GetTransform().SetPosition({2, 1, 5});
    const auto collider = animal->GetComponent<BoxCollider>();
    collider->SetSize({2, 1});
    collider->SetOffset({0.5f, -0.25f});
    search->Check(animal);
    // The middle is the animal's position plus the collider's offset: 2 + 0.5 = 2.5 across and 1 -
    // 0.25 = 0.75 up. The depth is the animal's 5 and not the -3 where the stars stood before.
    const Vec3 stars = search->successStarParticles->GetTransform().Position();
    EXPECT_NEAR(stars.x, 2.5f, 1e-5f);
    EXPECT_NEAR(stars.y, 0.75f, 1e-5f);
    EXPECT_NEAR(stars.z, 5, 1e-5f);
}

TEST_F(SearchTest, AnAnimalWithoutItsKindIsReportedAndNotCounted) {
    const auto cow = Kind("COW");
    const auto search = MakeSearch({cow}, 0);
    const Ref<SceneObject> stray = Animal(cow);
    // Only the reference is cleared and the component stays. The object keeps the name COW that it
    // got from its kind, which is why the expected error begins with it.
    stray->GetComponent<SearchModelPKW>()->searchModel = {};
    search->Check(stray);
    EXPECT_EQ(gameOvers, 0);
    ExpectErrors({"COW  -  Object with search model component but without a reference! Not Checking"});
}

}  // namespace
