/*
 * Packs a small project, loads its catalogues, worlds and assets through the manager, and checks
 * what stays on the device. A catalogue from the server goes through a fixed order: it is loaded,
 * its world is downloaded, and only then is it kept together with its hash. Tests change the
 * server's files between runs and restart to see which copy serves. Assets are followed by address
 * instead, in records that end with the scene or outlive it.
 */
#include "framework/content/addressables_manager.h"

#include <nlohmann/json.hpp>

#include "engine/render/sprite_atlas.h"
#include "engine/render/vector_renderer.h"
#include "engine/storage/stored_settings.h"
#include "framework/content/data_asset_addressable.h"
#include "framework/core/constants.h"
#include "framework/core/game_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "pack/step.h"
#include "support/packed_project_test.h"

using namespace Engine;
using testing::ElementsAre;
using Content = QY::AddressablesManager;
using Result = Content::CatalogResult;
namespace fs = std::filesystem;

namespace Probe {
struct Table : DataAssetAddressable<Table> {};
}  // namespace Probe
// The packed `table.yaml` names its type as Probe.Table, which can be read only because the type
// is registered.
ENGINE_REGISTER(Probe::Table);

namespace {

// Loads get this many frames to finish. Nothing polls for them, so a slower load shows up as a
// missing result.
constexpr int kEnoughFrames = 30;

class AddressablesManagerTest : public PackedProjectTest {
protected:
    void SetUp() override {
        // PackWith returns the error text, so an empty one means success. `far` is the catalogue
        // that comes from the server, `near` is marked as local, and `global` holds the assets
        // that are asked for by address.
        ASSERT_EQ(PackWith({{"far/pack.yaml", "catalogue: far"},
                            {"far/scenes/Far_Beach.yaml", ""},
                            {"near/pack.yaml", "{catalogue: near, local: true}"},
                            {"global/data/a.yaml", "{type: Probe.Note, text: a, address: A/Note.asset}"},
                            {"global/data/b.yaml", "{type: Probe.Note, text: b, address: B/Note.asset}"},
                            {"global/data/table.yaml", "{type: Probe.Table, address: Table}"},
                            {"global/templates/car.yaml", "address: Prefabs/Car.prefab"}}),
                  "");
        Content::Init();
    }

    // Another start of the app on the same device: cached files and stored settings survive it,
    // but the manager has to be set up again.
    void NewRun() {
        Restart();
        Content::Init();
    }

    // With `keep` the record outlives a change of scene. The texts are listed in the order in
    // which the loads are answered.
    void LoadNote(const std::string& address, bool keep) {
        const auto note = [this](AssetRef<Probe::Note> loaded) { notes.push_back(loaded->text); };
        Content::LoadAssetPersistentAsync<Probe::Note>(address, {Lifetime::OfRuntime(), note}, {}, keep);
    }

    template <class T>
    T Finish(Task<T> task) {
        std::optional<T> result;
        // The task and the result's address are passed as arguments, not captured: arguments live
        // in the coroutine's own frame, while the lambda is gone after this statement.
        StartTask(Lifetime::OfRuntime(), [](Task<T> task, std::optional<T>* out) -> Task<> {
            *out = co_await std::move(task);
        }(std::move(task), &result));
        Step(kEnoughFrames);
        // Throws if the task has not finished within the frames above.
        return result.value();
    }

    Result LoadCatalog(const std::string& name, bool isLocal = false) {
        // Cleared first, so that afterwards the list holds this load's reports alone, and an empty
        // list means that none were made.
        progress.clear();
        const auto report = [this](float value) { progress.push_back(value); };
        return Finish(Content::Instance()->LoadContentCatalogAsync(name, isLocal, {Lifetime::OfRuntime(), report}));
    }

    static fs::path Cached() { return QY::Constants::LocalUrls::PersistentDataPath() + "Catalogues/far.json"; }

    std::vector<std::string> notes;
    std::vector<float> progress;
};

TEST_F(AddressablesManagerTest, ServesRecordsByFullAddressAndDropsThemWithTheScene) {
    LoadNote("A/Note.asset", false);
    Step(kEnoughFrames);
    LoadNote("A/Note.asset", false);
    LoadNote("B/Note.asset", false);
    // The second request for A is answered at once from its record, while B, new to the manager,
    // still has to load.
    EXPECT_THAT(notes, ElementsAre("a", "a"));
    Content::LoadAssetPersistentAsync<Template>("Prefabs/Car.prefab", {}, {}, true);
    Step(kEnoughFrames);
    EXPECT_THAT(notes, ElementsAre("a", "a", "b"));

    // Raised by hand in place of a real change of scene. It empties the list of what ends with the
    // scene; the car, loaded with `keep`, stays.
    QY::ScenesManager::OnSceneLoaded().Invoke("Next");
    EXPECT_TRUE(Content::Instance()->loadedObjectsResetedEndOfScene.empty());
    auto& kept = Content::Instance()->loadedObjectsKeptBetweenScenes;
    ASSERT_EQ(kept.size(), 1u);
    // What is released is an instance of the template, not the template itself, and its record
    // must still be found.
    Content::ReleaseAsset(Instantiate(kept[0].loadedObject.As<Template>()));
    EXPECT_TRUE(kept.empty());
}

TEST_F(AddressablesManagerTest, ReportsFailuresAndRecordsNoFailedScene) {
    std::string failed;
    Content::LoadTemplateAsync("No/Car", {}, {Lifetime::OfRuntime(), [&](std::string address) { failed = address; }});
    Content::LoadScene("Nowhere");
    Step(kEnoughFrames);
    EXPECT_EQ(failed, "No/Car");
    ExpectErrors({"Could not load asset from bundle. Address: No/Car"});
    EXPECT_TRUE(Content::Instance()->loadedScenes.empty());
}

TEST_F(AddressablesManagerTest, CachesACatalogueAndAWorldAndPlaysThemOffline) {
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    // In the same run the catalogue is already there, so no progress is reported.
    EXPECT_EQ(LoadCatalog("far"), Result::local_or_cached_succeeded);
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(Finish(Content::IsCached("Far_Beach")));
    Await(Content::DownloadDependenciesAsync("Far_Beach"));
    Content::Instance()->KeepCatalogue("far");

    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::local_or_cached_succeeded);
    NewRun();
    // The stored hash still matches, but the file it speaks for is gone, so the catalogue has to
    // be fetched again.
    fs::remove(Cached());
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    Content::Instance()->KeepCatalogue("far");

    // From here on there is no server. The load still returns `remote_succeeded`, although it is
    // the copy on the device that serves.
    fs::remove_all(ServerCatalogues());
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    EXPECT_TRUE(Finish(Content::IsCached("Far_Beach")));
    Await(Content::LoadScene("Far_Beach"));
    EXPECT_THAT(Content::Instance()->loadedSceneNames, ElementsAre("Far_Beach"));
    Content::UnloadAllAddressableScenes();
    Step(2);
    EXPECT_FALSE(Scenes::Find("Far_Beach"));
}

TEST_F(AddressablesManagerTest, ABadAnswerLeavesTheCachedCatalogueAndItsHash) {
    LoadCatalog("far");
    Content::Instance()->KeepCatalogue("far");
    const std::string cached = Pack::ReadFile(Cached());
    const std::string hash = StoredSettings::GetString("far_hash");
    // The new hash makes the manager ask for the catalogue, and what it gets is a page. Storing
    // either would spoil the good copy, so both must stay as they were.
    Pack::WriteFile(ServerCatalogues() / "far.hash", "new");
    Pack::WriteFile(ServerCatalogues() / "far.json", "<html>Please log in</html>");
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    EXPECT_EQ(Pack::ReadFile(Cached()), cached);
    EXPECT_EQ(StoredSettings::GetString("far_hash"), hash);
}

TEST_F(AddressablesManagerTest, ANewCatalogueThatCannotBeStoredLeavesTheCachedOne) {
    LoadCatalog("far");
    Await(Content::DownloadDependenciesAsync("Far_Beach"));
    Content::Instance()->KeepCatalogue("far");
    const std::string hash = StoredSettings::GetString("far_hash");
    Pack::WriteFile(ServerCatalogues() / "far.hash", "new");
    // A folder with something in it, `far.json.new`, takes the place of the file to be written, so
    // the write cannot succeed.
    fs::create_directories(Cached() += ".new/full");  // where the new one would be written
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    // The world must not be thrown out for a catalogue that could not be stored.
    EXPECT_TRUE(Finish(Content::IsCached("Far_Beach")));
    EXPECT_EQ(StoredSettings::GetString("far_hash"), hash);
}

// One that reads well may still name a bundle that no download brings: until one has come, the cached catalogue,
// its hash and its world stay.
TEST_F(AddressablesManagerTest, ANewCatalogueTakesTheCachedOnesPlaceOnlyOnceItsWorldHasCome) {
    LoadCatalog("far");
    Await(Content::DownloadDependenciesAsync("Far_Beach"));
    Content::Instance()->KeepCatalogue("far");
    const std::string cached = Pack::ReadFile(Cached());
    const std::string hash = StoredSettings::GetString("far_hash");
    nlohmann::json wrong = nlohmann::json::parse(Pack::ReadFile(ServerCatalogues() / "far.json"));
    // One byte more than the bundle really has: the catalogue still parses, but no download can
    // match it.
    wrong["bundles"][0]["size"] = wrong["bundles"][0]["size"].get<std::uint64_t>() + 1;
    Pack::WriteFile(ServerCatalogues() / "far.json", wrong.dump());
    Pack::WriteFile(ServerCatalogues() / "far.hash", "wrong");

    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    EXPECT_FALSE(Await(Content::DownloadDependenciesAsync("Far_Beach")).Succeeded());
    // After this the cached catalogue is in use again, so the download that has just failed
    // succeeds.
    EXPECT_TRUE(Finish(Content::Instance()->GoBackToCachedCatalogue("far")));
    ExpectErrors({"the copy on the device serves"});
    EXPECT_TRUE(Await(Content::DownloadDependenciesAsync("Far_Beach")).Succeeded());
    // Must not store the rejected catalogue; file and hash are compared with the earlier ones to
    // show it.
    Content::Instance()->KeepCatalogue("far");
    EXPECT_EQ(Pack::ReadFile(Cached()), cached);
    EXPECT_EQ(StoredSettings::GetString("far_hash"), hash);
}

// A first download and an update alike are kept once their world has come and all of it has read: until then the
// cached copy may have to serve again.
TEST_F(AddressablesManagerTest, AnUpdateIsKeptOnceAllOfItsWorldHasRead) {
    LoadCatalog("far");
    Await(Content::DownloadDependenciesAsync("Far_Beach"));
    // Downloading alone keeps nothing: the hash is stored only once the world has been read on
    // trial.
    EXPECT_FALSE(StoredSettings::Has("far_hash"));
    EXPECT_TRUE(Await(Content::Instance()->ReadWorldOnTrial("far")).Succeeded());
    const std::string hash = StoredSettings::GetString("far_hash");
    EXPECT_FALSE(hash.empty());

    // Only the hash changes, which is enough to make the same catalogue count as an update.
    Pack::WriteFile(ServerCatalogues() / "far.hash", "new");
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    Await(Content::DownloadDependenciesAsync("Far_Beach"));
    Await(Content::LoadScene("Far_Beach"));
    EXPECT_EQ(StoredSettings::GetString("far_hash"), hash) << "a scene that has read is not all of a world";
    EXPECT_TRUE(Await(Content::Instance()->ReadWorldOnTrial("far")).Succeeded());
    EXPECT_EQ(StoredSettings::GetString("far_hash"), "new");
    // With nothing left on trial there is no task to wait for, so the handle is checked and not
    // awaited.
    EXPECT_FALSE(Content::Instance()->ReadWorldOnTrial("far").IsValid()) << "nothing is new any more";
}

TEST_F(AddressablesManagerTest, OnlyAPlainHashIsKeptAndItsSpacesAreNot) {
    // The last byte is outside ASCII. The catalogue loads all the same, but its hash is not
    // stored.
    Pack::WriteFile(ServerCatalogues() / "far.hash", "4f2a\xb8");
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    Content::Instance()->KeepCatalogue("far");
    EXPECT_FALSE(StoredSettings::Has("far_hash")) << "stray bytes would be stored otherwise, and never match again";

    // The server's file keeps its spaces, so the next run matches only if they are stripped from
    // what it reads as well.
    Pack::WriteFile(ServerCatalogues() / "far.hash", " 4f2a\r\n");
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::remote_succeeded);
    Content::Instance()->KeepCatalogue("far");
    EXPECT_EQ(StoredSettings::GetString("far_hash"), "4f2a");
    NewRun();
    EXPECT_EQ(LoadCatalog("far"), Result::local_or_cached_succeeded);
}

TEST_F(AddressablesManagerTest, TellsWhyACatalogueDidNotLoad) {
    // The name may carry its extension.
    EXPECT_EQ(LoadCatalog("near.json", true), Result::local_or_cached_succeeded);
    EXPECT_EQ(LoadCatalog("none", true), Result::not_found);
    // A name that the server lacks gives the same answer as a server that cannot be reached; for a
    // local one it is `not_found`.
    EXPECT_EQ(LoadCatalog("none"), Result::no_internet_available);
    // A name that climbs out of its folder is refused, although the catalogue it leads to exists.
    EXPECT_EQ(LoadCatalog("../Android/far"), Result::not_found);
    // Removes only an empty folder, so this relies on nothing having been kept earlier in the
    // test.
    fs::remove(Cached().parent_path());
    Pack::WriteFile(Cached().parent_path(), "a file where the folder belongs");
    EXPECT_EQ(LoadCatalog("far"), Result::not_found);
    // Progress runs to its end even when the load fails, so whoever shows it does not stay stuck.
    EXPECT_EQ(progress.back(), 1);
    ExpectErrors({{"Something went wrong while loading catalog", 4}});  // one for each that did not load
}

TEST_F(AddressablesManagerTest, ATableTellsThoseWhoWaitOfFailureAndOfSuccess) {
    std::vector<bool> outcomes;
    // One callback serves both loads: it hears of the failure, and a failed load does not stand in
    // the way of a later one.
    const Probe::Table::OnInstance wait(Lifetime::OfRuntime(),
                                        [&](AssetRef<Probe::Table>, bool ok) { outcomes.push_back(ok); });
    Probe::Table::LoadInstance("Missing", wait);
    Step(kEnoughFrames);
    ExpectErrors({"persistent asset not loaded! Address: Missing"});
    Probe::Table::LoadInstance("Table", wait);
    Step(kEnoughFrames);
    EXPECT_THAT(outcomes, ElementsAre(false, true));

    // The table is held by its type, so clearing unused assets leaves it alone until Release gives
    // it up.
    AssetCache::UnloadUnused();
    EXPECT_TRUE(Probe::Table::HasInstance());
    Probe::Table::Release();
    AssetCache::UnloadUnused();
    EXPECT_FALSE(Probe::Table::HasInstance());
}

TEST_F(AddressablesManagerTest, ComponentsAndAtlasesFillThemselvesByAddress) {
    // The `addresses` entry gives the drawing the address W/Shapes, by which the second component
    // asks for it. That component picks at random, but from a list of one, so the result is
    // certain.
    ASSERT_EQ(
        PackWith(
            {{"w/pack.yaml", "addresses: {art/shapes: W/Shapes}"},
             {"w/art/shapes.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20"><g id="dot"><circle r="5"/></g></svg>)"},
             {"w/data/atlas.yaml", "{type: SpriteAtlas, sprites: shapes#dot, address: KV/Atlas/dots}"},
             {"w/scenes/Room.yaml", R"(
                            children:
                              - components: {VectorRenderer: , AssignAddressableSVGAsset: {svgAssetRef: shapes#dot}}
                              - components: {VectorRenderer: , SelectRandomAddressableSVGAsset: {commonAddressPath: W/Shapes, svgAssets: dot}}
                              - components: {InstantiateTemplateFromStringParam: {path: {ConstantValue: Prefabs/Car}, parent: .}})"}}),
        "");
    Content::Init();
    // The request below says only `dots`, while the atlas has the address KV/Atlas/dots: the first
    // part comes from the local app, so it has to be set before.
    QY::GameManager::SetLocalApp("KV");
    AssetRef<SpriteAtlas> atlas;
    SpriteAtlas::Request("dots", {Lifetime::OfRuntime(), [&](AssetRef<SpriteAtlas> bound) { atlas = bound; }});
    const Ref<Scene> room = SceneLoading::LoadNow("Room");
    Step(kEnoughFrames);
    // Atlas, direct reference and random choice must all end at the same sprite, not at equal
    // copies.
    const AssetRef<Sprite> dot = atlas->GetSprite("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(room->Roots()[0]->GetComponent<VectorRenderer>()->sprite, dot);
    EXPECT_EQ(room->Roots()[1]->GetComponent<VectorRenderer>()->sprite, dot);
    // The template was packed as Prefabs/Car.prefab, and the component finds it without the
    // extension.
    EXPECT_EQ(room->Roots()[2]->ChildObjects().size(), 1u);
}

}  // namespace
