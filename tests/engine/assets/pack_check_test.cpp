/*
 * Checks that reading a downloaded pack whole finds the same mistakes as reading its entries one
 * at a time. Small worlds are written as YAML, encoded and mounted as bundles in memory, each as a
 * pack with a catalogue of its own. Read loads one entry directly and gives what was logged;
 * Refusal runs the whole read over frames and gives its error. For each damaged world the two must
 * agree word for word.
 */
#include "engine/assets/pack_check.h"

#include <gmock/gmock.h>

#include <list>

#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

enum class Pace { slow, brisk };

/// A data asset whose fields can be damaged.
struct Route : DataAsset {
    static void Describe(Type<Route>& type) {
        type.Field("pace", &Route::pace);
        type.Field("next", &Route::next);
        // Signpost has no 'Slow' and Route has no 'Turn', so a call of the wrong one on an asset
        // is an unknown operation.
        type.Operation("Slow", [](Route& self) { self.pace = Pace::slow; });
    }

    Pace pace = Pace::slow;
    AssetRef<Route> next;
};
ENGINE_REGISTER(Route);

/// A component with a field of each kind whose value only reading it can find wrong.
class Signpost : public Behaviour {
public:
    static void Describe(Type<Signpost>& type) {
        type.Field("speed", &Signpost::speed);
        type.Field("pace", &Signpost::pace);
        type.Field("tint", &Signpost::tint);
        type.Field("sign", &Signpost::sign);
        type.Field("next", &Signpost::next);
        type.Field("onReached", &Signpost::onReached);
        type.Operation("Turn", [](Signpost& self) { self.speed = -self.speed; });
    }

    float speed = 0;
    Pace pace = Pace::slow;
    Color tint;
    // Named by its key and only good for a template: 'route' exists in the world, but as data, and
    // is refused here.
    AssetRef<Template> sign;
    // Written as a path through the scene's objects. The object at its end must also have a
    // Signpost, so finding the object is not enough.
    Ref<Signpost> next;
    Event<> onReached;
};
ENGINE_REGISTER(Signpost);

/// The entries of a small world from a server: a scene, a template and a data asset, all of which read.
const std::map<std::pair<std::string, std::string>, std::string> kGoodWorld = {
    {{"scene", "menu"},
     "{name: Menu, components: {Signpost: {speed: 2, pace: brisk, tint: '#ff8800', sign: sign, next: Post, "
     "onReached: [{target: 'Post:Signpost', call: Turn}, {asset: route, call: Slow}]}}, "
     "children: [{name: Post, layer: UI, position: [1, 2], rotation: 90, scale: 2, tag: post, scope: true, "
     "components: {Signpost: {next: ..}}, children: [{name: Pole}]}]}"},
    {{"template", "sign"}, "{name: Sign, active: false, components: {Signpost: {sign: sign}}}"},
    {{"data", "route"}, "{type: Route, fields: {pace: brisk, next: route}}"},
};

class WholeRead : public EngineTest {
protected:
    /// `world` as a downloaded pack of its own catalogue, mounted.
    std::shared_ptr<const Bundle> Mount(const std::string& pack,
                                        const std::map<std::pair<std::string, std::string>, std::string>& world) {
        std::vector<BundleEntry> entries;
        for (const auto& [id, yaml] : world) {
            // The encoded text is stored before the entry refers to it, and has to outlast the
            // bundle's use in the test.
            const std::string& data = m_kept.emplace_back(Yaml(yaml).Encode());
            entries.push_back(
                {.id = {.kind = id.first, .key = pack + "/" + id.second}, .name = id.second, .data = data});
        }
        const auto bundle = std::make_shared<const Bundle>(std::move(entries));
        // The pack's name serves as the catalogue's too, which is why Refusal is given the name of
        // a pack.
        ContentIndex::Get().AddPack({.pack = pack, .file = pack + ".bundle", .serverFolder = "/"}, pack, bundle);
        return bundle;
    }

    /// What the whole read of the catalogue refuses it for: nothing when it reads.
    std::string Refusal(const std::string& catalogue) {
        const LoadHandle read = Engine::PackCheck::ReadWhole(catalogue);
        // A bound on the frames, so that a read that never ends fails the test instead of hanging
        // it.
        constexpr int kMostFrames = 100;
        for (int frame = 0; frame < kMostFrames && !read.IsDone(); ++frame) Step();
        EXPECT_TRUE(read.IsDone());
        return read.Succeeded() ? "" : read.Error();
    }

    /// What reading the entry logs, as a world's scene or asset is read when it is used.
    std::string Read(const std::shared_ptr<const Bundle>& bundle, std::string_view kind, std::string_view key) {
        for (const BundleEntry& entry : bundle->Entries()) {
            if (entry.id.kind != kind || entry.id.key != key) continue;
            // Points at the one entry but shares ownership of the whole bundle, so the entry
            // cannot outlive the table that it lies in.
            const SharedEntry shared(bundle, &entry);
            if (kind == kSceneKind) {
                // Only damaged entries are read this way, so a result of any kind is a failure.
                // Scenes have a reader of their own; templates and data share the other.
                EXPECT_FALSE(AssetReader::ReadScene(shared));
            } else {
                EXPECT_FALSE(AssetReader::Load(shared));
            }
        }
        // Taking the errors also clears them, so that the whole read that follows is judged by its
        // own.
        return TakeErrors();
    }

private:
    // A list, because adding to it leaves the earlier strings where they are, while a vector might
    // move them.
    std::list<std::string> m_kept;
};

TEST_F(WholeRead, AWorldThatReadsIsKept) {
    // This world also refers back to itself: the template's sign is the template, the route's next
    // is the route, and the child's Signpost points to its parent with '..'. None of this may
    // count as a mistake.
    Mount("good", kGoodWorld);
    EXPECT_EQ(Refusal("good"), "");
}

// Each value is of the right shape for its key, so only reading it shows the damage: the whole read refuses the pack
// with the very message that reading the entry would log.
TEST_F(WholeRead, AValueThatReadingWouldRefuseIsRefusedWithItsMessage) {
    // An object without a name appears as 'Object' in the messages. './Pole' fails because Pole is
    // a grandchild and not a direct child, and 'Signpost#2' because Post has just one.
    const struct {
        std::string kind, name, yaml, message;
    } damages[] = {
        {"scene", "menu", "{components: {Signpost: {speed: fast}}}", "expected a number, found 'fast'"},
        {"scene", "menu", "{components: {Signpost: {pace: brsk}}}", "did you mean 'brisk'?"},
        {"scene", "menu", "{components: {Signpost: {tint: reddish}}}", "expected a colour"},
        {"scene", "menu", "{components: {Signpost: {sign: nowhere}}}", "there is no Template 'nowhere'"},
        {"scene", "menu", "{components: {Signpost: {sign: route}}}", "there is no Template 'route'"},
        {"scene", "menu", "{children: [{name: Post, layer: Sky}]}", "unknown layer 'Sky'"},
        {"scene", "menu", "{components: {Signpost: {next: Psot}}, children: [{name: Post}]}",
         "unknown path (from 'Object') 'Psot'; did you mean 'Post'?"},
        {"scene", "menu",
         "{components: {Signpost: {next: ./Pole}}, children: [{name: Post, children: [{name: Pole}]}]}",
         "unknown path (from 'Object') './Pole'"},
        {"scene", "menu", "{components: {Signpost: {next: Post}}, children: [{name: Post}]}", "'Post' has no Signpost"},
        {"scene", "menu",
         "{components: {Signpost: {next: 'Post:Signpost#2'}}, "
         "children: [{name: Post, components: {Signpost: {}}}]}",
         "unknown component of 'Post' 'Signpost#2'"},
        {"scene", "menu", "{components: {Signpost: {onReached: [{target: Post, call: Turn}]}}}",
         "unknown path (from 'Object') 'Post'"},
        {"scene", "menu", "{components: {Signpost: {onReached: [{target: ., call: Twirl}]}}}",
         "unknown operation 'Twirl'"},
        {"scene", "menu", "{components: {Signpost: {onReached: [{asset: route, call: Turn}]}}}",
         "unknown operation 'Turn'"},
        {"template", "sign", "{name: Sign, children: [{components: {Signpost: {next: /Sign/Post}}}]}",
         "unknown path (from 'Object') '/Sign/Post'"},
        {"template", "sign", "{name: Sign, active: maybe}", "expected true or false, found 'maybe'"},
        {"template", "sign", "{name: Sign, scale: [1, big]}", "expected [x, y, z]"},
        {"data", "route", "{type: Route, fields: {pace: 3}}", "unknown enumerator '3'"},
        {"data", "route", "{type: Route, fields: {next: sign}}", "there is no Route 'sign'"},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        const auto& [kind, name, yaml, message] = damages[i];
        SCOPED_TRACE(yaml);
        auto world = kGoodWorld;
        // Replaces one entry of a good world, so the mistake reported can only come from that one.
        world[{kind, name}] = yaml;
        // The packs of earlier rounds stay mounted, so each round needs a name of its own.
        const std::string pack = fmt::format("damaged{}", i);
        const std::string key = pack + "/" + name;
        const std::shared_ptr<const Bundle> bundle = Mount(pack, world);

        const std::string read = Read(bundle, kind, key);
        const std::string loading = fmt::format("Loading the {} {}: ", kind, key);
        // Asserted, since the cut below counts on this opening being there.
        ASSERT_THAT(read, testing::StartsWith(loading));
        // Keeps the first line without its opening. For the first damage the opening is 'Loading
        // the scene damaged0/menu: ', 33 characters, so the mistake runs from there up to the
        // line's end.
        const std::string mistake = read.substr(loading.size(), read.find('\n') - loading.size());
        EXPECT_THAT(mistake, testing::HasSubstr(message));

        // The whole read names the mistake alone as its error, without saying which entry has it.
        // The log line below adds the entry's kind and key, and must be the only one.
        EXPECT_EQ(Refusal(pack), mistake);
        EXPECT_EQ(TakeErrors(), fmt::format("The {} {} is damaged, and refused: {}\n", kind, key, mistake));
    }
}

}  // namespace
