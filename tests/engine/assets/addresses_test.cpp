/*
 * Packs a small project, loads its catalogue and checks what happens to its bundle as assets are
 * loaded by address: download, caching, unmounting, updates and refusals. SetUp leaves each test
 * with the catalogue loaded and nothing downloaded. Restart begins a new run over the same cache,
 * after which the catalogue has to be loaded again before an address is used. Tests change either
 * the served bundle or the cached one, and tell the two editions apart by the text of one note,
 * 'hello' or 'jello'.
 */
#include "engine/assets/addresses.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/content_index.h"
#include "engine/assets/scene_loading.h"
#include "engine/scene/scene.h"
#include "engine/storage/sha256.h"
#include "pack/step.h"
#include "support/packed_project_test.h"
#include "support/test_server.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class AddressesTest : public PackedProjectTest {
protected:
    void SetUp() override {
        ASSERT_EQ(PackWith({{"far/pack.yaml", "catalogue: Far"},
                            {"far/data/note.yaml", "{type: Probe.Note, text: hello, address: Far/Note.asset}"},
                            {"far/files/words.txt", "read on"},
                            {"far/scenes/Far_Beach.yaml",
                             "children: [{name: Sand, components: {Probe.Holder: {note: note}}}]"}}),
                  "");
        LoadCatalogue();
    }

    void LoadCatalogue() { ASSERT_TRUE(Await(Addresses::LoadCatalogue(ServerCatalogues() / "Far.json")).Succeeded()); }
    // Zero means that the cache already holds what the scene needs. The catalogue comes before the
    // query, as the new run does not know the scene's address without it.
    std::uint64_t SizeInANewRun() {
        Restart();
        LoadCatalogue();
        return Await(Addresses::QueryDownloadSize("Far_Beach")).DownloadSize();
    }
    // Reads the catalogue afresh at each call, so it follows whatever catalogue file a test has
    // written by then.
    fs::path ServedBundle() const {
        return ServerCatalogues() /
               Catalogue::FromJson(Pack::ReadFile(ServerCatalogues() / "Far.json")).bundles[0].file;
    }
    // Turns 'hello' into 'jello'. The length stays the same, so a check of the size alone would
    // not notice. The file must hold the word uncompressed.
    static void Damage(const fs::path& file) {
        std::string bytes = Pack::ReadFile(file);
        bytes[bytes.find("hello")] = 'j';
        Pack::WriteFile(file, bytes);
    }
};

TEST_F(AddressesTest, DownloadsOnceAndFetchesADamagedBundleAgain) {
    EXPECT_EQ(SizeInANewRun(), fs::file_size(ServedBundle()));
    // Both loads start before either is awaited, so they need the same bundle at the same time.
    // The holder in the scene must end up with the very note that was loaded by address, not a
    // second copy.
    const auto note = Addresses::Load<Probe::Note>("Far/Note");
    const SceneHandle scene = SceneLoading::Load("Far_Beach");
    Await(note);
    Await(scene);
    EXPECT_EQ(scene.Result()->Roots()[0]->GetComponent<Probe::Holder>()->note, note.Result());
    EXPECT_EQ(SizeInANewRun(), 0u);

    // This time the cached copy is changed and the served one is left whole, so the new run has to
    // find the damage itself and fetch the bundle again.
    Damage(Addresses::CacheFolder() / "far_far/bundle");
    EXPECT_GT(SizeInANewRun(), 0u);
    EXPECT_EQ(Await(Addresses::Load<Probe::Note>("Far/Note")).LoadedAsset().As<Probe::Note>()->text, "hello");
}

TEST_F(AddressesTest, ADownloadedBundleIsUnmountedOnceNothingOfItIsUsedAndMountedAgainFromTheCache) {
    const auto mounted = [] { return ContentIndex::Get().FindPack("far")->bundle != nullptr; };
    const SceneHandle scene = SceneLoading::Load("Far_Beach");
    Step();
    EXPECT_TRUE(Await(scene).Succeeded());
    ASSERT_TRUE(mounted());
    // A load in flight looks up more of the bundle in later frames: a sweep meanwhile leaves it mounted.
    AssetCache::UnloadUnused();
    const SceneHandle again = SceneLoading::Load("Far_Beach");
    AssetCache::UnloadUnused();
    EXPECT_TRUE(mounted());
    EXPECT_TRUE(Await(again).Succeeded());

    // The scene's objects hold its assets, so they have to go before a sweep can find the bundle
    // unused. The frames stepped before and after the sweep give the unloading, and then the
    // unmounting, time to happen.
    for (const Ref<Scene>& loaded : Scenes::Loaded()) Scenes::Unload(loaded);
    Step(2);
    AssetCache::UnloadUnused();
    Step(3);
    EXPECT_FALSE(mounted());

    const auto note = Await(Addresses::Load<Probe::Note>("Far/Note"));
    // Nothing to download: the bundle is mounted again from the file in the cache.
    EXPECT_EQ(note.DownloadSize(), 0u);
    EXPECT_EQ(note.LoadedAsset().As<Probe::Note>()->text, "hello");
    EXPECT_TRUE(mounted());
}

// What reads from a bundle beyond one call holds it: unmounted, it goes only with the last of them.
TEST_F(AddressesTest, AnEntryOrBytesKeptFromABundleStayReadableOnceItIsUnmounted) {
    ASSERT_TRUE(Await(Addresses::Load<Probe::Note>("Far/Note")).Succeeded());
    // Optional, so that it can be let go by itself below, before the last entry is.
    std::optional<BundleEntries> entries = ContentIndex::Get().Entries("far/note");
    SharedEntry note = ContentIndex::Get().Entry(kDataKind, "far/note");
    SharedEntry words = ContentIndex::Get().Entry(kFileKind, "far/words");
    ASSERT_TRUE(note && words && !entries->empty());
    // A copy of the entry's bytes, which keeps them readable without holding the entry or the
    // bundle's table.
    PackedBytes stream = words->bytes;
    // Watches the table without holding it. An entry shares ownership with the bundle that it lies
    // in, so this expires only when the last holder of that bundle is gone.
    const std::weak_ptr<const BundleEntry> bundle = note;

    Step(2);
    AssetCache::UnloadUnused();
    Step(3);
    ASSERT_FALSE(ContentIndex::Get().FindPack("far")->bundle) << "still mounted";
    EXPECT_EQ(Unpack(*note).data["fields"]["text"].Text(), "hello");
    EXPECT_EQ(entries->begin()->id.key, "far/note");
    EXPECT_EQ(Unpack(*words).bytes.view, "read on");
    EXPECT_EQ(stream.view, "read on");

    // The holders go one by one: after the note and the entries, the words alone keep the table.
    // Once they go too, it is freed, and only the stream's own bytes can still be read.
    note = nullptr;
    entries.reset();
    EXPECT_FALSE(bundle.expired()) << "its table went while an entry was held";
    words = nullptr;
    EXPECT_TRUE(bundle.expired()) << "its table outlived what held it";
    EXPECT_EQ(stream.view, "read on");
}

// The bundle that an update's download replaces stays until the update is kept: given up, the old one is back in the
// same run; and after a run that ended between the two, the old catalogue still finds it.
TEST_F(AddressesTest, AnUpdateKeepsTheBundleThatItReplacesAside) {
    const auto text = [this] {
        const LoadHandle note = Await(Addresses::Load<Probe::Note>("Far/Note"));
        return note.Succeeded() ? note.LoadedAsset().As<Probe::Note>()->text : "not loaded";
    };
    const fs::path catalogue = ServerCatalogues() / "Far.json";
    const fs::path previous = Addresses::CacheFolder() / "far_far/bundle.previous";
    // Kept as text, since loadEdition overwrites the file with whichever edition is wanted.
    const std::string first = Pack::ReadFile(catalogue);
    EXPECT_EQ(text(), "hello");
    // The next edition, which the server now sends in the place of the first.
    Damage(ServedBundle());
    nlohmann::json next = nlohmann::json::parse(first);
    // The served bundle has changed by one letter, so its hash is all that the next catalogue has
    // to state differently: the size is the same.
    next["bundles"][0]["sha256"] = Sha256(Pack::ReadFile(ServedBundle()));
    const auto loadEdition = [&](const std::string& edition) {
        Pack::WriteFile(catalogue, edition);
        LoadCatalogue();
    };

    Restart();
    loadEdition(next.dump());
    EXPECT_EQ(text(), "jello");
    EXPECT_TRUE(fs::exists(previous));
    // Gives the update up. The server has only the second edition by now, whose hash the first
    // catalogue would refuse, so the 'hello' below can come only from the bundle that was set
    // aside.
    BundleCache::PutBackPrevious("Far");
    EXPECT_EQ(text(), "not loaded") << "before its catalogue is loaded again";
    loadEdition(first);
    EXPECT_EQ(text(), "hello");
    EXPECT_FALSE(fs::exists(previous));

    // The same update again, but now the run ends with nothing put back, and the first catalogue
    // alone has to lead to the old bundle.
    Restart();
    loadEdition(next.dump());
    EXPECT_EQ(text(), "jello");
    Restart();
    loadEdition(first);
    EXPECT_EQ(text(), "hello");
    EXPECT_EQ(SizeInANewRun(), 0u) << "the first edition's bundle is not back in its place";
}

TEST_F(AddressesTest, RefusesABundleThatIsNotTheCataloguesAndCanTryAgain) {
    const std::string sound = Pack::ReadFile(ServedBundle());
    Damage(ServedBundle());
    EXPECT_EQ(Await(Addresses::DownloadDependencies("Far_Beach")).Status(), LoadStatus::Failed);
    // The refused bytes leave nothing behind, not even the cache's folder.
    EXPECT_FALSE(fs::exists(Addresses::CacheFolder()));

    // The same run tries again with the right bytes: a failure is not remembered.
    Pack::WriteFile(ServedBundle(), sound);
    EXPECT_TRUE(Await(Addresses::DownloadDependencies("Far_Beach")).Succeeded());
}

TEST_F(AddressesTest, SharesOneHttpDownloadAndSurvivesACutConnection) {
    Testing::TestServer server;
    // Set before the restart inside SizeInANewRun, so the new run downloads from this server. The
    // catalogue is still read from its folder.
    options.settings["content_server"] = server.Url();
    const std::string path = "/kestrova-bundles-v2/Android/" + ServedBundle().filename().string();
    const std::string bytes = Pack::ReadFile(ServedBundle());
    server.Serve(path, {.body = bytes, .fault = Testing::Reply::Fault::CutShort});
    // Asking for the size sends no request, as the list of requests at the end shows.
    EXPECT_EQ(SizeInANewRun(), bytes.size());
    EXPECT_EQ(Await(SceneLoading::Load("Far_Beach")).Status(), LoadStatus::Failed);

    server.Serve(path, {.body = bytes});
    // Not awaited yet, so the download of the scene's bundle begins while this load still needs
    // the same one.
    const LoadHandle note = Addresses::Load<Probe::Note>("Far/Note");
    EXPECT_EQ(Await(Addresses::DownloadDependencies("Far_Beach")).DownloadedBytes(), bytes.size());
    EXPECT_TRUE(Await(note).Succeeded());
    // One request for the cut reply and one for the whole one: the two loads after it shared a
    // download.
    EXPECT_THAT(server.Requests(), testing::ElementsAre(path, path));
}

TEST_F(AddressesTest, FailsOnALaterFrameForAWrongAddressOrClass) {
    // An address that nothing has, an empty one, and one that belongs to a note and not to a
    // scene.
    for (const LoadHandle& load :
         std::initializer_list<LoadHandle>{Addresses::Load<Probe::Note>("Far/None"), Addresses::Load<Probe::Note>(""),
                                           SceneLoading::Load("Far/Note")}) {
        EXPECT_EQ(Await(load).Status(), LoadStatus::Failed);
    }
    const LoadHandle wrongClass = Addresses::Load<Template>("Far/Note");
    // The class is wrong from the start, yet the handle is not done at once, which leaves the
    // caller time to attach a callback.
    EXPECT_FALSE(wrongClass.IsDone());
    EXPECT_EQ(Await(wrongClass).Status(), LoadStatus::Failed);
}

TEST_F(AddressesTest, AReleaseOnlyDropsACount) {
    AssetRef<Asset> kept;
    const LoadHandle load = Addresses::Load<Probe::Note>("Far/Note");
    // Runs although the handle is released before the load is done. From then on `kept` alone
    // holds the note, through both releases and the sweep.
    load.OnCompleted({Lifetime::OfRuntime(), [&](const LoadHandle& done) { kept = done.LoadedAsset(); }});
    load.Release();
    Await(load).Release();
    AssetCache::UnloadUnused();
    ASSERT_TRUE(kept);

    // The exchange empties `kept`, and the reference that it hands over dies with this statement.
    // Only the weak one is left, so the next sweep lets the note go.
    const Ref<Asset> weak = std::exchange(kept, nullptr).Weak();
    AssetCache::UnloadUnused();
    EXPECT_FALSE(weak);
}

// A catalogue from a server may only add: its own world's packs and addresses, none that another catalogue has
// already, and needs that some catalogue meets. One that claims more is refused whole.
TEST_F(AddressesTest, ARemoteCatalogueOnlyAdds) {
    // The sound catalogue is already loaded under its own name. Each claim below changes a copy of
    // it in one respect, and the error has to name the reason.
    const Catalogue sound = Catalogue::FromJson(Pack::ReadFile(ServerCatalogues() / "Far.json"));
    const struct {
        const char* why;
        std::function<void(Catalogue&)> change;
    } claims[] = {
        {"another world's address", [](Catalogue& c) { c.bundles[0].addresses[0].address = "Near/Note.asset"; }},
        {"the pack 'far'", [](Catalogue& c) { c.name = "F"; }},
        {"shadow the address",
         [](Catalogue& c) {
             // The catalogue and its pack get names of their own, so that only the addresses
             // clash. Dropping the four characters of 'far/' makes 'far/note' into 'fable/note'.
             c.name = "F";
             c.bundles[0].pack = "fable";
             for (auto& [address, asset] : c.bundles[0].addresses) asset.key = "fable/" + asset.key.substr(4);
         }},
        {"no catalogue has the pack", [](Catalogue& c) { c.bundles[0].needs.push_back("nowhere"); }},
    };
    for (const auto& [why, change] : claims) {
        SCOPED_TRACE(why);
        // A fresh copy each time, so that one claim does not carry over into the next.
        Catalogue hostile = sound;
        change(hostile);
        Pack::WriteFile(Project() / "claims.json", hostile.ToJson());
        const LoadHandle load = Await(Addresses::LoadCatalogue(Project() / "claims.json"));
        EXPECT_FALSE(load.Succeeded());
        EXPECT_THAT(load.Error(), testing::HasSubstr(why));
    }
    // The refusals have not touched the catalogue that was loaded first.
    EXPECT_EQ(Await(Addresses::Load<Probe::Note>("Far/Note")).LoadedAsset().As<Probe::Note>()->text, "hello");
}

TEST_F(AddressesTest, RejectsHostileCataloguesAndCutBundles) {
    const Catalogue sound = Catalogue::FromJson(Pack::ReadFile(ServerCatalogues() / "Far.json"));
    // Names that hold a slash or climb out of their folder, an absolute path, and the largest size
    // that 64 bits can state. Each is written out and read back, as reading is where it must be
    // refused.
    const std::function<void(Catalogue&)> attacks[] = {
        [](Catalogue& c) { c.name = "../up"; },
        [](Catalogue& c) { c.bundles[0].pack = "a/b"; },
        [](Catalogue& c) { c.bundles[0].file = "/etc/passwd"; },
        [](Catalogue& c) { c.bundles[0].serverFolder = "a/../../"; },
        [](Catalogue& c) { c.bundles[0].size = ~0ull; },
    };
    for (const auto& attack : attacks) {
        Catalogue hostile = sound;
        attack(hostile);
        EXPECT_THROW(Catalogue::FromJson(hostile.ToJson()), std::runtime_error);
    }
    // The last text is complete and its hash has the right 64 characters, but the two z are no
    // hexadecimal digits.
    for (const char* text : {"", "[]", "<html>", R"({"format": 1, "name": "a", "bundles": 3})",
                             R"({"format": 1, "name": "a", "bundles": [{"pack": "a", "file": "a", "serverFolder": "",
                                 "size": 1, "needs": [], "addresses": [],
                                 "sha256": "zz0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcd"}]})"}) {
        EXPECT_THROW(Catalogue::FromJson(text), std::runtime_error) << text;
    }
    const std::string bytes = Pack::ReadFile(ServedBundle());
    // An empty file, one cut near its start, and one that lacks only its last byte.
    for (const size_t length : {size_t{0}, size_t{30}, bytes.size() - 1}) {
        Pack::WriteFile(Project() / "cut", bytes.substr(0, length));
        EXPECT_THROW(Bundle::Open(Project() / "cut"), std::runtime_error);
    }
}

}  // namespace
