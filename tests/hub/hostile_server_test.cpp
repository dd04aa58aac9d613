// A server that means harm, or is merely broken, cannot trap a child in a world, lose a world that was downloaded
// before, or hold the start: each of the ways that were once seen to do so, tried against the shipped content.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "app_shell/screens/load_scene_on_esc_prompt.h"
#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_index.h"
#include "engine/render/sprite_sheet_format.h"
#include "engine/scene/path_rules.h"
#include "engine/storage/files.h"
#include "engine/storage/sha256.h"
#include "engine/storage/stored_settings.h"
#include "hub/loading/game_loader_kv.h"
#include "support/app_test.h"
#include "support/test_server.h"

using Testing::Gzipped;
using Testing::Reply;
using Json = nlohmann::json;
using namespace Engine;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

constexpr char kFolder[] = "/kestrova-bundles-v2/";
constexpr char kCatalogue[] = "/kestrova-bundles-v2/Android/tanzor.json";
constexpr char kHash[] = "/kestrova-bundles-v2/Android/tanzor.hash";
constexpr char kOpenTanzor[] = "tap TanzorIcon\n wait 0.5\n tap Play\n";
/// What a damaged menu logs as its world is read whole: its refusal, with its first mistake, then that the world cannot
/// be read. Nothing tries to open it.
constexpr char kDamagedMenuRead[] = "allow selection_menu\n allow \"cannot be read\"";

class HostileServer : public AppTest {
protected:
    HostileServer() { server.ServeFolder(ServerFolder()); }

    testing::AssertionResult Open(const std::string& further = "") {
        return Play(fmt::format("options --set content_server={} {}\n include open/hub.play", server.Url(), further));
    }

    static Json ServedCatalogue() { return Json::parse(*Engine::ReadFile(ServerFolder() / (kCatalogue + 1))); }

    /// Tanzor's catalogue changed so, under a hash that the app has not seen.
    void ServeCatalogue(const Json& catalogue, const std::string& hash = "another") {
        server.Serve(kCatalogue, {catalogue.dump()});
        server.Serve(kHash, {hash});
    }

    /// Tanzor's bundle with a key misspelt in the last entry before `where`, under a catalogue that matches it:
    /// damage done before the catalogue was made, which every check of the download passes.
    void ServeDamagedBundle(const std::string& where, const std::string& key, const std::string& hash = "another") {
        Json catalogue = ServedCatalogue();
        Json& info = catalogue["bundles"][0];
        const std::string file = info["serverFolder"].get<std::string>() + info["file"].get<std::string>();
        std::string bundle = *Engine::ReadFile(ServerFolder() / file);
        ASSERT_EQ(bundle.find(where), bundle.rfind(where));
        const size_t at = bundle.rfind(key, bundle.find(where));
        ASSERT_NE(at, bundle.npos);
        bundle[at + 5] = 'n';
        info["sha256"] = Engine::Sha256(bundle);
        server.Serve("/" + file, {bundle});
        ServeCatalogue(catalogue, hash);
    }
    /// "compnnents" for the components of the menu's home button.
    void ServeDamagedMenu(const std::string& hash = "another") {
        ServeDamagedBundle("MenuInKVApp\x01\x01\x04name\x04\x04Home"s, "\ncomponents", hash);
    }

    /// Tanzor's bundle made again with `damage` done to its entries, under a catalogue that matches it: every check of
    /// its download passes, and only reading all of it shows the damage. `keep` holds the bytes that the entries show.
    using Damage = std::function<void(std::vector<BundleEntry>& entries, std::list<std::string>& keep)>;
    void ServeRebuiltBundle(const Damage& damage, const std::string& hash) {
        Json catalogue = ServedCatalogue();
        Json& info = catalogue["bundles"][0];
        const std::string file = info["serverFolder"].get<std::string>() + info["file"].get<std::string>();
        const std::shared_ptr<const Bundle> served = Bundle::Open(ServerFolder() / file);
        std::vector<BundleEntry> entries(served->Entries().begin(), served->Entries().end());
        std::list<std::string> keep;
        damage(entries, keep);
        const std::string bundle = Bundle::Encode(entries);
        info["sha256"] = Engine::Sha256(bundle);
        info["size"] = bundle.size();
        server.Serve("/" + file, {bundle});
        ServeCatalogue(catalogue, hash);
    }

    /// The cached bundles and catalogues, each by its SHA-256.
    std::map<std::string, std::string> CachedFiles() {
        std::map<std::string, std::string> files;
        for (const char* folder : {"bundles", "Data/Catalogues"}) {
            for (const auto& entry : fs::recursive_directory_iterator(DataFolder() / folder)) {
                const std::string name = entry.path().lexically_relative(DataFolder()).string();
                if (entry.is_regular_file()) files[name] = Engine::Sha256(*Engine::ReadFile(entry.path(), 1 << 30));
            }
        }
        return files;
    }

    static double SecondsOf(const std::function<void()>& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    Testing::TestServer server;
};

// A world's catalogue that also names the hub's scene would send every way home to the world's own page.
TEST_F(HostileServer, ACatalogueThatClaimsTheHubIsRefusedAndHomeStaysHome) {
    Json catalogue = ServedCatalogue();
    Json& addresses = catalogue["bundles"][0]["addresses"];
    const auto scene = std::ranges::find_if(addresses, [](const Json& row) { return row[1] == "scene"; });
    ASSERT_NE(scene, addresses.end());
    addresses.push_back(Json::array({"VE_Dizi_Dirararoz", (*scene)[1], (*scene)[2]}));
    ServeCatalogue(catalogue);

    ASSERT_TRUE(Open(
        "\n allow \"Something went wrong while loading catalog\"\n allow \"Error while retrieving catalog: tanzor\""));
    ASSERT_TRUE(
        Play(std::string(kOpenTanzor) + "wait 4\n shot refused_claim\n expect not scene Tanzor_Selection_Menu"));
    // In the same run, where the refused catalogue would still be known.
    EXPECT_TRUE(
        Play("if visible Accept\n tap Accept\n end\n tap ScrivelIcon\n wait 0.5\n tap Play\n"
             "until scene Scrivel_Main_Menu\n home\n expect scene VE_Dizi_Dirararoz"));
}

// A catalogue that parses but cannot work must not replace the cached one, nor cost the cached world.
TEST_F(HostileServer, ACatalogueThatCannotWorkLeavesTheCachedWorldPlaying) {
    const std::function<void(Json&)> faults[] = {
        [](Json& c) { c["bundles"][0]["pack"] = "global"; },
        [](Json& c) { c["bundles"][0]["sha256"] = std::string(64, 'z'); },
        [](Json& c) { c["bundles"][0]["needs"].push_back("nowhere"); },
        // Each of these reads well, and would have the cached bundle replaced by a download that cannot succeed.
        [](Json& c) { c["bundles"][0]["size"] = 0; },
        [](Json& c) { c["bundles"][0]["size"] = 1 << 30; },
        [](Json& c) { c["bundles"][0]["size"] = c["bundles"][0]["size"].get<std::uint64_t>() + 1; },
        [](Json& c) { c["bundles"][0]["sha256"] = std::string(64, 'a'); },
    };
    // Of these faults the last three are found by the download alone, each of which the copy on the device outlives.
    ASSERT_TRUE(Open("\n allow \"cannot bring its world\" 3"));
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until scene Tanzor_Selection_Menu"));
    for (const auto& fault : faults) {
        Json catalogue = ServedCatalogue();
        fault(catalogue);
        ServeCatalogue(catalogue);
        ASSERT_TRUE(
            Play(std::string("restart\n include open/hub.play\n") + kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    }
    server.Stop();
    EXPECT_TRUE(Play(std::string("restart\n allow \"\" any\n include open/hub.play\n") + kOpenTanzor +
                     "until scene Tanzor_Selection_Menu"));
}

// A bundle damaged before its catalogue was made passes every check of its download. Its menu, whose home button has
// lost its components, is refused as the bundle would be; and a world's scene that has lost its way back still has
// the back key.
TEST_F(HostileServer, AWorldWhoseSceneCameDamagedNeverTrapsTheChild) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until scene Tanzor_Selection_Menu"));
    for (const Ref<LoadSceneOnEscPrompt>& way : FindComponents<LoadSceneOnEscPrompt>()) DestroyImmediate(way);
    ASSERT_TRUE(Play("until gone LoadingCanvas\n key escape\n until scene VE_Dizi_Dirararoz 5"));

    ServeDamagedMenu();

    // Its errors are logged as they come, then its refusal, and that the cached world serves again.
    ASSERT_TRUE(Play("restart\n "s + kDamagedMenuRead + "\n include open/hub.play\n" + kOpenTanzor +
                     "wait 8\n shot damaged_scene\n expect scene VE_Dizi_Dirararoz"));
    EXPECT_TRUE(QY::UIManager::PopupTools()->HasPopupOnScreen());
    EXPECT_FALSE(QY::UIManager::PopupTools()->IsNoInternetPanelOpen());
}

// The same damage in an update of a world that was cached before, in its menu or in its manager, costs the child that
// visit: the cached world, its catalogue and its hash are back, and it plays in the same run, in the next while the
// server still sends the damaged update, and offline.
TEST_F(HostileServer, ADamagedUpdateGivesTheCachedWorldBack) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until scene Tanzor_Selection_Menu"));
    const auto cache = [&] { return CachedFiles(); };
    const auto cached = cache();
    const std::string hash = StoredSettings::GetString("tanzor_hash");

    const struct {
        std::function<void()> serve;
        std::string allowed;  ///< what the damage has logged
        std::string seen;     ///< as the child is back on the carousel
    } updates[] = {
        {[&] { ServeDamagedMenu("menu"); }, kDamagedMenuRead, "expect visible Short"},
        {[&] { ServeDamagedBundle("\x04name\x04\x12Tanzor_GameManager"s, "TanzorMaterial", "manager"); },
         "allow game_manager\n allow \"cannot be read\"", "expect visible Short"},
    };
    for (const auto& update : updates) {
        update.serve();
        ASSERT_TRUE(Play("restart\n " + update.allowed + "\n include open/hub.play\n" + kOpenTanzor +
                         "wait 8\n expect scene VE_Dizi_Dirararoz\n " + update.seen));
        EXPECT_EQ(cache(), cached);
        EXPECT_EQ(StoredSettings::GetString("tanzor_hash"), hash);
        EXPECT_TRUE(Play(std::string("if visible Short\n tap Short\n end\n wait 1\n") + kOpenTanzor +
                         "until scene Tanzor_Selection_Menu"));
        EXPECT_TRUE(
            Play(std::string("restart\n include open/hub.play\n") + kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    }
    server.Stop();
    EXPECT_TRUE(Play(std::string("restart\n allow \"\" any\n include open/hub.play\n") + kOpenTanzor +
                     "until scene Tanzor_Selection_Menu"));
    EXPECT_EQ(cache(), cached);
}

namespace Damages {

BundleEntry& Find(std::vector<BundleEntry>& entries, std::string_view kind, std::string_view key) {
    const auto found = std::ranges::find_if(
        entries, [&](const BundleEntry& entry) { return entry.id.kind == kind && entry.id.key.starts_with(key); });
    if (found == entries.end()) throw std::runtime_error(fmt::format("Tanzor has no {} {}", kind, key));
    return *found;
}

std::string_view Kept(std::list<std::string>& keep, std::string bytes) { return keep.emplace_back(std::move(bytes)); }

void CutData(std::vector<BundleEntry>& entries, std::list<std::string>& keep, std::string_view kind,
             std::string_view key) {
    BundleEntry& entry = Find(entries, kind, key);
    entry.data = Kept(keep, std::string(entry.data.substr(0, entry.data.size() / 2)));
}

/// A scene whose top object's scale is a word: all of it decodes, and only reading its values finds the damage.
void DamageValue(std::vector<BundleEntry>& entries, std::list<std::string>& keep, std::string_view key) {
    BundleEntry& entry = Find(entries, "scene", key);
    std::optional<Value> tree = Value::Decode(entry.data);
    if (!tree) throw std::runtime_error(fmt::format("{} does not decode", key));
    tree->Set("scale", "large");
    entry.data = Kept(keep, tree->Encode());
}

/// Walks the values at and below `value` until `redirect` takes one.
bool TakeFirst(Value& value, const std::function<bool(Value&)>& redirect) {
    return redirect(value) ||
           std::ranges::any_of(value.Items(), [&](Value& item) { return TakeFirst(item, redirect); });
}

/// The scene or template with the first value that `redirect` takes made to lead nowhere: all of it decodes and its
/// values read, and only following its paths finds the damage.
void DamagePath(std::vector<BundleEntry>& entries, std::list<std::string>& keep, std::string_view kind,
                std::string_view key, const std::function<bool(Value&)>& redirect) {
    BundleEntry& entry = Find(entries, kind, key);
    std::optional<Value> tree = Value::Decode(entry.data);
    if (!tree) throw std::runtime_error(fmt::format("{} does not decode", key));
    if (!TakeFirst(*tree, redirect)) throw std::runtime_error(fmt::format("{} has no such path", key));
    entry.data = Kept(keep, tree->Encode());
}

/// An object's first field that holds a path to an object or a component.
bool RedirectAField(Value& object) {
    Value* components = object.IsMap() ? object.Find("components") : nullptr;
    if (!components || !object.Find("name")) return false;
    for (size_t i = 0; i < components->Keys().size(); ++i) {
        const TypeInfo* type = FindType(PathRules::NumberedName(components->Keys()[i]).name);
        Value& fields = components->Items()[i];
        for (const FieldInfo* field : type&& fields.IsMap() ? type->AllFields() : std::vector<const FieldInfo*>()) {
            const Value* path = fields.Find(field->name);
            if (!path || !path->IsText() || !field->codec->name().starts_with("path to ")) continue;
            fields.Set(field->name, "Nowhere At All");
            return true;
        }
    }
    return false;
}

/// The first call of an event, to an operation that its target does not have.
bool RedirectACall(Value& call) {
    if (!call.IsMap() || !call.Find("call") || !call["call"].IsText()) return false;
    call.Set("call", "NowhereAtAll");
    return true;
}

/// The menu's sheet with its first page's compressed pixels replaced.
void DamageMenuPage(std::vector<BundleEntry>& entries, std::list<std::string>& keep,
                    const std::function<void(PackedPage&)>& damage) {
    BundleEntry& entry = Find(entries, "sheet", "tanzor/menu");
    std::optional<PackedSheet> sheet = PackedSheet::Decode(entry.bytes.view);
    if (!sheet) throw std::runtime_error("the menu's sheet does not decode");
    damage(sheet->pages.front());
    entry.bytes = {Kept(keep, sheet->Encode()), nullptr};
}

/// A frame whose header declares 64 GiB of content, and whose one block repeats a byte.
std::string HugeFrame() {
    std::string frame = "\x28\xb5\x2f\xfd\xe0"s;
    for (int byte = 0; byte < 8; ++byte) frame += char(byte == 4 ? 0x10 : 0);
    constexpr std::uint32_t kLastRleBlockOf128KiB = 1 | (1 << 1) | ((128 << 10) << 3);
    for (int byte = 0; byte < 3; ++byte) frame += char((kLastRleBlockOf128KiB >> (8 * byte)) & 0xff);
    return frame + '\x7f';
}

}  // namespace Damages

// A bundle whose structure and SHA-256 are its catalogue's, damaged in an entry that the first screen does not read,
// over the cached Tanzor: the update is read whole before it is kept, so it is given up as the world loads, with the
// popup, and the cached world plays in the same run, in the next while the server still sends it, and offline. A good
// update still replaces the cached world, and leaves nothing of it behind.
TEST_F(HostileServer, AnUpdateIsKeptOnlyOnceAllOfItReads) {
    using namespace Damages;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until scene Tanzor_Selection_Menu"));
    const auto cached = CachedFiles();
    const std::string hash = StoredSettings::GetString("tanzor_hash");

    const struct {
        std::string name;
        Damage damage;
    } updates[] = {
        {"game_scene_cut", [](auto& entries, auto& keep) { CutData(entries, keep, "scene", "tanzor/game"); }},
        {"data_cut", [](auto& entries, auto& keep) { CutData(entries, keep, "data", "tanzor/catalogue"); }},
        {"game_scene_value", [](auto& entries, auto& keep) { DamageValue(entries, keep, "tanzor/game"); }},
        {"game_scene_path",
         [](auto& entries, auto& keep) { DamagePath(entries, keep, "scene", "tanzor/game", RedirectAField); }},
        {"elephant_call",
         [](auto& entries, auto& keep) { DamagePath(entries, keep, "template", "tanzor/elephant", RedirectACall); }},
        {"sound_cut",
         [](auto& entries, auto& keep) {
             BundleEntry& music = Find(entries, "sound", "tanzor/playroom");
             music.bytes = {Kept(keep, std::string(music.bytes.view.substr(0, music.bytes.view.size() * 3 / 4))),
                            nullptr};
         }},
        {"page_cut",
         [](auto& entries, auto& keep) {
             DamageMenuPage(entries, keep,
                            [](PackedPage& page) { page.compressed.resize(page.compressed.size() / 2); });
         }},
        {"page_huge",
         [](auto& entries, auto& keep) {
             DamageMenuPage(entries, keep, [](PackedPage& page) { page.compressed = HugeFrame(); });
         }},
        {"page_larger_than_its_sheet",
         [](auto& entries, auto& keep) {
             DamageMenuPage(entries, keep, [](PackedPage& page) {
                 page.compressed =
                     PackedPage::Compress(Pixels::Filled(page.width, page.height + 1, Colors::kWhite)).compressed;
             });
         }},
        {"page_garbage",
         [](auto& entries, auto& keep) {
             DamageMenuPage(entries, keep, [](PackedPage& page) {
                 for (size_t i = 0; i < page.compressed.size(); ++i) page.compressed[i] = char(i * 131 + 7);
             });
         }},
    };
    // Each case is refused and given up once, with one line that names what is damaged.
    const std::string allowed = "allow damaged\n allow \"cannot be read\"";
    for (const auto& update : updates) {
        SCOPED_TRACE(update.name);
        ServeRebuiltBundle(update.damage, update.name);
        ASSERT_TRUE(Play("restart\n " + allowed + "\n include open/hub.play\n" + kOpenTanzor +
                         "wait 8\n shot refused_" + update.name +
                         "\n expect scene VE_Dizi_Dirararoz\n expect visible Short"));
        EXPECT_EQ(CachedFiles(), cached);
        EXPECT_EQ(StoredSettings::GetString("tanzor_hash"), hash);
        EXPECT_EQ(StoredSettings::GetString("tanzor_given_up_hash"), update.name);
        EXPECT_TRUE(Play(std::string("tap Short\n wait 1\n") + kOpenTanzor + "until scene Tanzor_Selection_Menu"));
        EXPECT_TRUE(
            Play(std::string("restart\n include open/hub.play\n") + kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    }
    Testing::TestServer gone;
    gone.Stop();
    EXPECT_TRUE(Play("restart --set content_server=" + gone.Url() + "\n allow \"\" any\n include open/hub.play\n" +
                     kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    EXPECT_EQ(CachedFiles(), cached);

    // An update that reads: a file added that nothing uses.
    ServeRebuiltBundle(
        [](auto& entries, auto& keep) {
            entries.push_back({.id = {.kind = "file", .key = "tanzor/note"},
                               .name = "note",
                               .data = Kept(keep, Value().Encode()),
                               .bytes = {"read me"}});
        },
        "good");
    ASSERT_TRUE(Play("restart --set content_server=" + server.Url() + "\n include open/hub.play\n" + kOpenTanzor +
                     "until scene Tanzor_Selection_Menu"));
    EXPECT_EQ(StoredSettings::GetString("tanzor_hash"), "good");
    EXPECT_FALSE(StoredSettings::Has("tanzor_given_up_hash"));
    const auto updated = CachedFiles();
    EXPECT_NE(updated, cached);
    EXPECT_EQ(updated.size(), cached.size()) << "nothing of the old world, nor of the trial, is left";
}

// A first download that does not read whole is a failed download: the error popup, no cache flag, and its folder
// deleted. Its catalogue is not kept either, so that no later run trusts its world unread. Once the server mends it, it
// downloads and plays.
TEST_F(HostileServer, AFirstDownloadThatDoesNotReadIsAFailedDownload) {
    using namespace Damages;
    ServeRebuiltBundle([](auto& entries, auto& keep) { CutData(entries, keep, "scene", "tanzor/game"); }, "cut");
    ASSERT_TRUE(Open("\n allow damaged\n allow \"cannot be read\""));
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "wait 8\n shot first_download_unread\n expect scene VE_Dizi_Dirararoz\n"
                                                " expect visible Short"));
    EXPECT_EQ(StoredSettings::GetInt("Tanzor_cached"), 0);
    EXPECT_FALSE(StoredSettings::Has("tanzor_hash"));
    EXPECT_FALSE(fs::exists(DataFolder() / "Data/Catalogues/tanzor.json"));
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(DataFolder() / "bundles", none)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("tanzor")) << entry.path();
    }

    ServeRebuiltBundle([](auto&, auto&) {}, "mended");
    EXPECT_TRUE(
        Play(std::string("restart\n include open/hub.play\n") + kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    EXPECT_EQ(StoredSettings::GetInt("Tanzor_cached"), 1);
}

// A catalogue whose world did not come at first is kept without it; when the world comes later, it is read whole as
// it comes, and one that does not read is a failed download all the same.
TEST_F(HostileServer, AWorldThatComesAfterItsCatalogueIsReadWholeAsItComes) {
    using namespace Damages;
    ServeRebuiltBundle([](auto& entries, auto& keep) { CutData(entries, keep, "data", "tanzor/catalogue"); }, "cut");
    const Json catalogue = ServedCatalogue();
    const std::string bundle = "/" + catalogue["bundles"][0]["serverFolder"].get<std::string>() +
                               catalogue["bundles"][0]["file"].get<std::string>();
    server.Serve(bundle, {.status = 503});
    ASSERT_TRUE(Open("\n allow damaged"));
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "wait 8\n expect visible Short"));
    ASSERT_TRUE(StoredSettings::Has("tanzor_hash")) << "kept without its world";

    ServeRebuiltBundle([](auto& entries, auto& keep) { CutData(entries, keep, "data", "tanzor/catalogue"); }, "cut");
    ASSERT_TRUE(Play(std::string("tap Short\n wait 1\n") + kOpenTanzor +
                     "wait 8\n expect scene VE_Dizi_Dirararoz\n expect visible Short"));
    EXPECT_EQ(StoredSettings::GetInt("Tanzor_cached"), 0);
}

// A world killed while it was being read is read again in the next run: that it was stored does not make it whole.
TEST_F(HostileServer, AWorldKilledWhileItIsReadIsReadAgainInTheNextRun) {
    using namespace Damages;
    // Its last entry is the last read, so that the read takes some frames before it meets the damage.
    const auto serveDamaged = [this] {
        ServeRebuiltBundle(
            [](auto& entries, auto& keep) {
                BundleEntry& last = entries.back();
                last.data = Kept(keep, std::string(last.data.substr(0, last.data.size() / 2)));
            },
            "cut");
    };
    serveDamaged();
    const Json catalogue = ServedCatalogue();
    const std::string bundle = "/" + catalogue["bundles"][0]["serverFolder"].get<std::string>() +
                               catalogue["bundles"][0]["file"].get<std::string>();
    server.Serve(bundle, {.status = 503});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "wait 8\n expect visible Short"));
    ASSERT_EQ(StoredSettings::GetString("tanzor_hash"), "cut") << "kept without its world";

    serveDamaged();
    // On the wall clock, so that the read takes frames.
    ASSERT_TRUE(Play(std::string("restart --real-time\n include open/hub.play\n") + kOpenTanzor));
    const auto isBeingRead = [] {
        const std::vector<KnownPack*> packs = ContentIndex::Get().PacksOf("tanzor");
        return std::ranges::any_of(packs, [](const KnownPack* pack) { return pack->bundle && pack->unread; });
    };
    constexpr int kFramesToArrive = 600;
    for (int frame = 0; frame < kFramesToArrive && !isBeingRead(); ++frame) ASSERT_TRUE(Play("wait 0.02"));
    ASSERT_TRUE(isBeingRead()) << "the world came, and its read is under way";

    ASSERT_TRUE(Play("restart\n allow damaged\n include open/hub.play\n" + std::string(kOpenTanzor) +
                     "until visible Short 8\n expect scene VE_Dizi_Dirararoz"));
    EXPECT_EQ(StoredSettings::GetInt("Tanzor_cached"), 0);
}

// What a server sends is logged with its control bytes escaped: a list of planets with NUL bytes and a line of its own.
TEST_F(HostileServer, WhatAServerSendsIsLoggedEscaped) {
    server.Serve(std::string(kFolder) + "planets.txt", {"Prefabs/Planets/Nowhere\0\0\nerror: forged"s});
    ASSERT_TRUE(Open("\n allow Nowhere"));
    EXPECT_TRUE(Play("expect log \"Nowhere\\x00\\x00\\x0aerror: forged\""));
}

// A server that sends a byte now and then never stalls, but must not hold the launch, nor a world in the cache.
TEST_F(HostileServer, ADrippingServerHoldsNeitherTheLaunchNorACachedWorld) {
    ASSERT_TRUE(Open("--real-time"));
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until scene Tanzor_Selection_Menu"));
    const std::string planets = *Engine::ReadFile(ServerFolder() / "kestrova-bundles-v2/planets.txt");
    server.Serve(std::string(kFolder) + "planets.txt",
                 {.body = planets + std::string(400, ' '), .fault = Reply::Fault::Drip});
    server.Serve(kHash, {.body = std::string(400, 'h'), .fault = Reply::Fault::Drip});

    const double seconds = SecondsOf([&] {
        // On the wall clock, whether a catalogue's check runs out before its answer depends on the machine.
        EXPECT_TRUE(Play(std::string("restart --real-time\n allow catalog any\n include open/hub.play\n") +
                         kOpenTanzor + "until scene Tanzor_Selection_Menu"));
    });
    EXPECT_LT(seconds, 25) << "the two files drip for 40 s each";
}

// planets.txt compressed, with a length that cuts its compressed body: the cut list would hide planets.
TEST_F(HostileServer, ACutCompressedListIsNoList) {
    const std::string planets = *Engine::ReadFile(ServerFolder() / "kestrova-bundles-v2/planets.txt");
    server.Serve(std::string(kFolder) + "planets.txt",
                 {.body = Gzipped(planets), .fault = Reply::Fault::ShortLength, .contentEncoding = "gzip"});
    ASSERT_TRUE(Open());
    EXPECT_TRUE(
        Play("expect visible DunmarrowIcon\n expect visible ScrivelIcon\n expect visible TanzorIcon\n"
             "expect visible QuelvoIcon"));
}

// During a download the back key cancels it, as the cross does; it never opens the quit prompt over the progress.
TEST_F(HostileServer, TheBackKeyCancelsADownloadAndNeverQuitsFromIt) {
    for (const auto& entry : fs::recursive_directory_iterator(ServerFolder())) {
        const fs::path& file = entry.path();
        if (file.extension() != ".bundle" || !file.filename().string().starts_with("tanzor")) continue;
        server.Serve("/" + file.lexically_relative(ServerFolder()).string(), {.fault = Reply::Fault::Silence});
    }
    ASSERT_TRUE(Open("--real-time"));
    ASSERT_TRUE(Play(std::string(kOpenTanzor) + "until visible Progress\n wait 3\n key escape\n wait 1"));
    EXPECT_FALSE(KV::GameLoaderKV::Instance()->IsBusy());
    EXPECT_TRUE(Play("expect gone WaitingMinigame\n expect gone Question\n key escape\n wait 1\n expect not quit"));
}

}  // namespace
