/*
 * Packs small projects and checks what the engine then loads, what the packer prints and which
 * packs it makes anew. A test adds files to one project through PackWith, so a later call builds
 * on the files of earlier ones or overwrites them. Outline turns a loaded template into one line
 * of text to compare, and a pack step of the test's own counts its runs to show when the cache was
 * used.
 */
#include "engine/assets/assets.h"
#include "engine/assets/file_asset.h"
#include "engine/assets/scene_loading.h"
#include "pack/step.h"
#include "support/packed_project_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by the whole process, so a test that reads it sets it to zero first.
int g_stepRuns = 0;

/// Emits its source followed by the file that it names.
const Pack::StepRegistration kJoinStep({.folder = "joins", .pack = [](Pack::Job& job) {
                                            // The output depends on a second file, possibly in
                                            // another pack: a source that holds "b/tail" gives
                                            // "b/tail1" while that file holds "1".
                                            ++g_stepRuns;
                                            job.Emit("file", "", {},
                                                     job.Text() + job.ReadSource("files", job.Text(), 1));
                                        }});

/// Names and probe fields, such as "Root(A:1 B:hi)".
std::string Outline(const SceneObject& object) {
    // Fields at their defaults are left out, and children follow in brackets, depth first.
    // "L:5:hi->Bulb(Bulb:2 Cord)" is L with amount 5, text "hi" and target Bulb, above two
    // children of which the first has amount 2.
    std::string text = object.Name();
    if (const auto holder = object.GetComponent<Probe::Holder>()) {
        if (holder->amount != 0) text += fmt::format(":{}", holder->amount);
        if (!holder->text.empty()) text += ":" + holder->text;
        if (holder->target) text += "->" + holder->target->Name();
        if (holder->note) text += "=" + holder->note->text;
    }
    std::vector<std::string> children;
    for (const auto& child : object.ChildObjects()) children.push_back(Outline(*child));
    return children.empty() ? text : fmt::format("{}({})", text, fmt::join(children, " "));
}

class PackerTest : public PackedProjectTest {
protected:
    // Both packs have a note, so that the bare name "note" means something different in each. The
    // lamp takes its amount from one parameter and drops its second child by the other.
    const Files kLibrary = {{"global/data/note.yaml", "{type: Probe.Note, text: global}"},
                            {"world/data/note.yaml", "{type: Probe.Note, text: world}"},
                            {"global/templates/noted.yaml", "components: {Probe.Holder: {note: note}}"},
                            {"global/templates/lamp.yaml", R"(
            name: Lamp
            params: {watts: 5, shade: true}
            components: {Probe.Holder: {amount: $watts, target: /Bulb}}
            children: [{name: Bulb}, {name: Shade, if: $shade}])"}};
};

TEST_F(PackerTest, ExpandsTemplatesParametersAndTables) {
    ASSERT_EQ(PackWith(kLibrary), "");
    // Each text becomes the children of world/t. With "each: 2", n is 1 and 2 while i is 0 and 1,
    // so the amounts are 1 * 1.5 and 2 * 1.5. Two named lists are walked side by side, which gives
    // x_1 and y_2 but no x_2. In a table the first row names the columns, and the short row [B]
    // leaves the lamp its defaults of 5 watts and a shade.
    const std::pair<std::string, std::string> cases[] = {
        {"{from: lamp, with: {watts: 9, shade: false}}", "Lamp:9->Bulb(Bulb)"},
        {"{from: lamp, name: L, components: {Probe.Holder: {text: hi}}, without: Shade, children: [{name: Cord}],"
         " overrides: {Bulb: {components: {Probe.Holder: {amount: 2}}}}}",
         "L:5:hi->Bulb(Bulb:2 Cord)"},
        {"{name: P$n, each: 2, components: {Probe.Holder: {amount: $((i + 1) * 1.5)}}}", "P1:1.5 P2:3"},
        {"{name: $item$$, each: [A, B]}", "A$ B$"},
        {"{name: $a_$b, each: {a: [x, y], b: [1, 2]}}", "x_1 y_2"},
        {"{name: $id, from: lamp, each: [[id, watts, shade], [A, 1, false], [B]]}",
         "A:1->Bulb(Bulb) B:5->Bulb(Bulb Shade)"},
        // A bare name belongs to the pack whose file spells it, also after packing.
        {"{from: noted}, {from: noted, components: {Probe.Holder: {note: note}}}", "noted=global noted=world"},
    };
    for (const auto& [children, expected] : cases) {
        // Overwrites the template of the case before, while the library from the first call stays
        // in the project.
        ASSERT_EQ(PackWith({{"world/templates/t.yaml", "children: [" + children + "]"}}), "") << children;
        EXPECT_EQ(Outline(Assets::Load<Template>("world/t")->Root()), "t(" + expected + ")");
    }
}

TEST_F(PackerTest, NamesFileLineAndNearestNameOfAMistake) {
    // Packed first, so that the misspelt names below have a right one close by to be suggested.
    ASSERT_EQ(PackWith(kLibrary), "");
    // A pack with a catalogue of its own, for the case that refers to far/thing without its being
    // installed.
    ASSERT_EQ(PackWith({{"far/pack.yaml", "catalogue: far"}, {"far/data/thing.yaml", "type: Probe.Note"}}), "");
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Probe.Holdr: }", "'Probe.Holder'"},
        {"components: {Probe.Holder: {amont: 1}}", "'amount'"},
        {"components: {Probe.Holder: {note: nite}}", "'note'"},
        {"components: {Probe.Holder: {later: No/Such/Address}}", "unknown address"},
        {"components: {Probe.Holder: {note: far/thing}}", "neither installed"},
        {"from: lump", "'lamp'"},
        {"children: [{from: lamp, with: {wats: 1}}]", "'watts'"},
        {"children: [{from: lamp, overrides: {Blub: {}}}]", "'Bulb'"},
        {"children: [{name: $(1 / 0)}]", "divides by zero"},
        {"children: [{from: t}]", "contains itself"},
        {"name: Again", "written twice"},
        {"children: ]", "error"},
    };
    for (const auto& [line, expected] : cases) {
        const std::string mistakes = PackWith({{"world/templates/t.yaml", "name: T\n" + line}});
        EXPECT_THAT(mistakes, HasSubstr("content/world/templates/t.yaml:2: error")) << line;
        EXPECT_THAT(mistakes, HasSubstr(expected)) << line;
        // One line in all: a mistake must not bring others in its wake, and that of the case
        // before is gone with its text.
        EXPECT_EQ(std::ranges::count(mistakes, '\n'), 1) << mistakes;
    }
}

TEST_F(PackerTest, ReportsEveryMistakeInEveryRunAndWritesTheRest) {
    const Files files = {{"a/templates/bad.yaml", "children: [{from: x}, {components: {Nothing: }}]"},
                         {"a/tamplates/odd.yaml", ""},
                         {"b/templates/good.yaml", "name: Good"}};
    const std::string mistakes = PackWith(files);
    // One each for the unknown template x, the unknown component Nothing and the folder
    // "tamplates".
    EXPECT_EQ(std::ranges::count(mistakes, '\n'), 3) << mistakes;
    EXPECT_TRUE(Assets::Find<Template>("b/good"));
    // Nothing has changed, yet the mistakes must be printed again and not be lost to the cache.
    EXPECT_EQ(PackWith({}), mistakes);
}

TEST_F(PackerTest, GivesAddressesAndSceneNames) {
    ASSERT_EQ(
        PackWith({{"global/files/tune.txt", "la"},
                  {"w/pack.yaml", "addresses: {templates/roads: W/Roads, global/files/tune: W/Tune.mp3}"},
                  {"w/templates/roads/hill/steep.yaml", ""},
                  {"w/templates/letters.yaml", "{each: [A, B, b], name: L$item, address: W/$item.prefab}"},
                  {"w/data/notes.yaml", "{type: Probe.Note, assets: {one: {next: notes#two}, two: {next: notes#one}}}"},
                  {"w/scenes/_sky.yaml", "children: [{name: Sky}]"},
                  {"w/scenes/road.yaml", "{name: W_Road, include: _sky, children: [{name: Car}]}"}}),
        "");
    // Case and extension may differ from the file's: "Steep.template" finds steep.yaml, and below,
    // "W/Tune.wav" finds the address W/Tune.mp3.
    EXPECT_TRUE(Assets::FindResource<Template>("w/roads/hill/Steep.template"));
    // Two addresses that differ only in case stay apart when each is asked for exactly.
    EXPECT_EQ(Assets::FindResource<Template>("W/B")->Name(), "LB");
    EXPECT_EQ(Assets::FindResource<Template>("W/b")->Name(), "Lb");
    EXPECT_EQ(Assets::FindResource<FileAsset>("W/Tune.wav")->Text(), "la");
    // W/A, W/B, W/b and the template under W/Roads; the tune is of another type and does not
    // count.
    EXPECT_EQ(Assets::FindResources<Template>("W").size(), 4u);
    const auto one = Assets::Load<Probe::Note>("w/notes#one");
    // The two notes refer to each other, so two steps lead back to the same object.
    EXPECT_EQ(one->next->next, one);
    // The included scene's objects come before the scene's own, so Sky stands ahead of Car.
    EXPECT_EQ(SceneLoading::LoadNow("W_Road")->Roots()[0]->Name(), "Sky");
    EXPECT_FALSE(SceneLoading::IsInstalled("_sky"));

    EXPECT_THAT(PackWith({{"w/templates/twin.yaml", "address: W/A"}}), HasSubstr("already belongs to w/letters#LA"));
    // The first twin is still in the project and its mistake with it, so the output is searched,
    // not compared whole.
    EXPECT_THAT(PackWith({{"x/templates/twin.yaml", "address: W/B"}}), HasSubstr("already belongs to w/letters#LB"));
}

TEST_F(PackerTest, RedoesOnlyWhatChangedAndGivesTheSameBytes) {
    g_stepRuns = 0;
    ASSERT_EQ(PackWith({{"a/joins/j.txt", "b/tail"}, {"b/files/tail.txt", "1"}, {"c/files/f.txt", ""}}), "");
    PackWith({});
    // A second run over unchanged files makes no pack anew.
    EXPECT_THAT(repacked, ElementsAre());

    PackWith({{"b/files/tail.txt", "22"}});
    // Only a file of b has changed, but a's step has read it, so both are stale while c is left
    // alone.
    EXPECT_THAT(repacked, ElementsAre("a", "b"));
    EXPECT_EQ(Assets::Load<FileAsset>("a/j")->Text(), "b/tail22");

    const std::string catalogue = Pack::ReadFile(options.contentFolder / "app/installed.json");
    // Only the output goes; the cache lies elsewhere in the project and has to give back the same
    // bytes.
    std::filesystem::remove_all(options.contentFolder);
    PackWith({});
    EXPECT_EQ(Pack::ReadFile(options.contentFolder / "app/installed.json"), catalogue);
    // Once for the first pack and once after the tail changed; the run that restored the output
    // did not need the step.
    EXPECT_EQ(g_stepRuns, 2);
}

TEST_F(PackerTest, KeepsFixturesOutOfTheAppButLetsThemUseRemotePacks) {
    // Paths are taken from content/, so the last one climbs out of it into the project's tests
    // folder.
    ASSERT_EQ(PackWith({{"far/pack.yaml", "catalogue: far"},
                        {"far/data/note.yaml", "{type: Probe.Note, text: far}"},
                        {"../tests/fixtures/fix/templates/t.yaml", "components: {Probe.Holder: {note: far/note}}"}}),
              "");
    // Asked before the load below: at the start neither the fixture nor the remote pack is
    // mounted.
    EXPECT_EQ(Assets::MountCount(), 0);
    EXPECT_EQ(Outline(Assets::Load<Template>("fix/t")->Root()), "t=far");
}

}  // namespace
