/*
 * Checks how YAML text becomes objects and values: following paths to references, binding event
 * calls to operations, reporting mistakes, and packing values into bytes. The test types describe
 * their fields and operations to the reader, so the YAML in the tests can name them. Reading goes
 * through Spawn or MakeTemplate, whose errors are picked up afterwards with ExpectErrors or
 * TakeErrors, whereas CheckTree makes no objects and throws what it finds. The two ways must word
 * a mistake alike.
 */
#include <gmock/gmock.h>

#include "engine/core/record.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/tree_reader.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

// Data writes "default" for default_, whose underscore is there because the plain word is a C++
// keyword. The values run 0, 1, 40, so a name's position in the list is not its value.
enum class Mood { calm, default_, wild = 40 };

struct Stage {
    static void Describe(Type<Stage>& type) {
        type.Field("count", &Stage::count);
        type.Field("target", &Stage::target);
        // Lets a bare value stand for the whole record: in "steps: [3, {target: Lamp}]" the first
        // Stage has count 3, and the second keeps the default 7.
        type.Shorthand("count");
    }

    // Not zero, so that a field left alone can be told from one overwritten with zero.
    int count = 7;
    Ref<Transform> target;
};

class Gadget : public Behaviour {
public:
    static void Describe(Type<Gadget>& type) {
        type.Field("mood", &Gadget::mood);
        type.Field("steps", &Gadget::steps);
        type.Field("target", &Gadget::target);
        type.Field("peer", &Gadget::peer);
        type.Field("onTurn", &Gadget::onTurn);
        // Takes an int, as onTurn passes, so it can be bound without an argument. Aim takes a
        // Transform and needs a constant one in the data.
        type.Operation("Add", &Gadget::Add);
        type.Operation("Aim", [](Gadget& self, Ref<Transform> aim) { self.target = aim; });
    }

    void Add(int amount) { total += amount; }

    Mood mood = Mood::calm;
    std::vector<Stage> steps;
    Ref<Transform> target;
    Ref<Gadget> peer;
    Event<int> onTurn;
    int total = 0;
};
ENGINE_REGISTER(Gadget);

/// Shares an operation's name with `Gadget`.
class Tally : public Behaviour {
public:
    static void Describe(Type<Tally>& type) {
        // Does nothing when called; it is there to make a bare "Add" ambiguous on an object that
        // holds both components.
        type.Operation("Add", [](Tally&, int) {});
    }
};
ENGINE_REGISTER(Tally);

using SceneData = EngineTest;

TEST_F(SceneData, PathsFindTheNearestObject) {
    // The name X occurs at three levels, so each result shows where the search began. A leading
    // slash starts at the nearest scope: "/X" gives In's X, not Top's. In has no Far, so "/Far"
    // goes on outward to Top. A bare name prefers the object's own child and otherwise looks
    // further away, as "Deep" does.
    const std::pair<std::string, std::string> cases[] = {
        {".", "Top/In/Self"}, {"./X", "Top/In/Self/X"}, {"../X", "Top/In/X"},     {"X", "Top/In/Self/X"},
        {"/X", "Top/In/X"},   {"/Far", "Top/Far"},      {"Deep", "Top/Far/Deep"}, {"Far/Deep", "Top/Far/Deep"},
    };
    for (const auto& [path, expected] : cases) {
        // The path goes in as bare YAML, so a case that needs quotes must bring its own.
        const auto top = Spawn(
            "{name: Top, children: [{name: X}, {name: Far, children: [{name: Deep}]},"
            "{name: In, scope: true, children: [{name: X},"
            "{name: Self, children: [{name: X}], components: {Gadget: {target: " +
            path + "}}}]}]}");
        EXPECT_EQ(top->GetComponentInChildren<Gadget>()->target->Path(), expected) << path;
    }
}

TEST_F(SceneData, BoundCallsTakeConstantsOrTheEventsArgumentsAndFollowTheClone) {
    const auto gadgets = Spawn(R"(
name: Top
children: [{name: Lamp}]
components:
  Gadget:
    mood: default
    steps: [3, {target: Lamp}]
    peer: .:Gadget#2
    onTurn:
      - {call: Add}
      - {target: ".:Gadget#2", call: Gadget.Add, arg: 100}
      - {call: Aim, arg: Lamp}
      - {target: Lamp, call: SetActive, arg: false}
  Gadget#2: {mood: wild}
)")
                             ->GetComponents<Gadget>();
    Gadget& gadget = *gadgets[0];
    gadget.onTurn.Add(gadget, [&] { gadget.total = -1; });
    // Clear drops the listener added in code but keeps the calls bound in the data. Had it dropped
    // those too, total would stay 0.
    gadget.onTurn.Clear();
    // Runs four bound calls. The first has no arg and gets the event's 5; the second has a
    // constant, so the peer adds 100 instead of 5.
    gadget.onTurn.Invoke(5);

    EXPECT_EQ(gadget.total, 5);
    EXPECT_EQ(gadget.peer->total, 100);
    EXPECT_EQ(gadget.target, gadget.FindChild("Lamp"));
    // The last call goes to the Lamp object itself, not to a component on it.
    EXPECT_FALSE(gadget.target->ActiveSelf());
    EXPECT_EQ(gadget.steps[0].count, 3);
    EXPECT_EQ(gadget.steps[1].target, gadget.target);
    EXPECT_EQ(gadget.mood, Mood::default_);
    EXPECT_EQ(gadget.peer->mood, Mood::wild);
}

TEST_F(SceneData, MistakesAreReportedWithTheNearestName) {
    // A fraction is refused for an int field, not rounded. Aim without an arg would be handed the
    // event's int, which is no Transform. A bare "Add" works while one component offers it, and
    // must name its type once Tally is there too.
    const std::pair<std::string, std::string> cases[] = {
        {"{components: {Gadgit: }}", "did you mean 'Gadget'"},
        {"{components: {Gadget: {mod: calm}}}", "did you mean 'mood'"},
        {"{components: {Gadget: {mood: wilde}}}", "did you mean 'wild'"},
        {"{components: {Gadget: {steps: [1.5]}}}", "expected a whole number"},
        {"{children: [{name: Lamp}], components: {Gadget: {target: Lump}}}", "did you mean 'Lamp'"},
        {"{children: [{name: Lamp}], components: {Gadget: {peer: Lamp}}}", "'Lamp' has no Gadget"},
        {"{components: {Gadget: {onTurn: {call: Gadget.Ad}}}}", "did you mean 'Gadget.Add'"},
        {"{components: {Gadget: {onTurn: {call: Aim}}}}", "do not fit"},
        {"{components: {Gadget: {onTurn: {call: Add}}, Tally: }}", "name one, as in 'Tally.Add'"},
        {"{positon: [1, 2]}", "did you mean 'position'"},
    };
    for (const auto& [yaml, message] : cases) {
        // Bad data doesn't throw here; the errors are logged, and ExpectErrors below looks for the
        // message among them.
        MakeTemplate(yaml);
        SCOPED_TRACE(yaml);
        ExpectErrors({message});
    }
}

TEST_F(SceneData, ATreeIsCheckedWithoutMakingItAsReadingWouldReportIt) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{components: {Gadgit: }}", "did you mean 'Gadget'"},
        {"{components: {Gadget: {mod: calm}}}", "did you mean 'mood'"},
        {"{positon: [1, 2]}", "did you mean 'position'"},
        {"{children: [{name: Lamp, children: [{components: {Gadget: {stpes: []}}}]}]}", "did you mean 'steps'"},
        {"{components: [Gadget]}", "expected a map of components"},
        {"{components: {Gadget: 3}}", "expected the fields of Gadget"},
        {"{components: {Gadget: {mood: wilde}}}", "did you mean 'wild'"},
        {"{components: {Gadget: {steps: [2, {count: 1.5}]}}}", "expected a whole number"},
        {"{components: {Gadget: {onTurn: {cal: Add}}}}", "expected {target: PATH, call: OPERATION}"},
        {"{children: [{name: Lamp, active: 1}]}", "expected true or false"},
        // Paths, followed over what the data says the objects will be.
        {"{children: [{name: Lamp}], components: {Gadget: {target: Lump}}}", "did you mean 'Lamp'"},
        {"{children: [{name: Lamp}], components: {Gadget: {steps: [{target: Lump}]}}}", "did you mean 'Lamp'"},
        {"{children: [{name: Lamp}], components: {Gadget: {peer: Lamp}}}", "'Lamp' has no Gadget"},
        {"{components: {Gadget: {peer: '.:Gadget#2'}}}", "unknown component of 'Object' 'Gadget#2'"},
        {"{children: [{name: In, children: [{name: Y}, {name: X, scope: true, components: {Gadget: {target: /Y}}}]}]}",
         "unknown path (from 'X') '/Y'"},
        {"{children: [{name: Lamp}], components: {Gadget: {target: ./Lamp/Bulb}}}", "unknown path"},
        {"{components: {Gadget: {onTurn: {target: Lamp, call: Add}}}}", "unknown path (from 'Object') 'Lamp'"},
        {"{components: {Gadget: {onTurn: {call: Gadget.Ad}}}}", "did you mean 'Gadget.Add'"},
        {"{components: {Gadget: {onTurn: {call: Aim}}}}", "do not fit"},
        {"{components: {Gadget: {onTurn: {call: Add}}, Tally: }}", "name one, as in 'Tally.Add'"},
        {"{children: [{name: Lamp}], components: {Gadget: {onTurn: {target: Lamp, call: Gadget.Add}}}}",
         "unknown operation 'Gadget.Add'"},
    };
    // Each tree is read first and checked second, so that both results can be compared.
    for (const auto& [yaml, message] : mistakes) {
        SCOPED_TRACE(yaml);
        MakeTemplate(yaml);
        const std::string read = TakeErrors();
        // Guards the comparison below: without an error from reading there is nothing to compare
        // with, and the test ends here.
        ASSERT_FALSE(read.empty());
        StrictReadContext context;
        try {
            CheckTree(Yaml(yaml), context);
            // Reached only when CheckTree returns without throwing. It records the failure and
            // lets the other cases run.
            ADD_FAILURE() << "not refused";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            // The whole text of the thrown error must occur in what reading logged, so a change of
            // wording in one place has to be made in the other.
            EXPECT_THAT(read, testing::HasSubstr(error.what()));
        }
    }
    // A tree whose every path leads somewhere reads, and is checked, without a word.
    const std::string good = R"(
name: Top
children: [{name: Lamp, active: false, scope: true, children: [{name: Bulb, components: {Gadget: {target: /Bulb}}}]}]
components:
  Gadget:
    mood: wild
    steps: [2, {count: 3, target: Lamp/Bulb}]
    peer: .:Gadget#2
    target: Bulb
    onTurn: [{call: Gadget.Add}, {target: Lamp, call: SetActive, arg: false}, {target: ./Lamp/Bulb, call: Aim, arg: Lamp}]
  Gadget#2: {}
  Tally:
)";
    // Lamp is a scope, so "/Bulb" written on Bulb leads to Lamp's own child. Gadget.Add is written
    // in full because Tally, on the same object, has an Add as well.
    MakeTemplate(good);
    EXPECT_EQ(TakeErrors(), "");
    StrictReadContext context;
    EXPECT_NO_THROW(CheckTree(Yaml(good), context));
}

// A path in a tree that is only checked leads to types, not objects: what takes a component of one type must be
// what a cast of the object would take.
TEST_F(SceneData, WhatAPathsTypeIsTakenForIsWhatItsObjectWouldBe) {
    size_t compared = 0;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->kind != TypeInfo::Kind::Component) continue;
        const std::unique_ptr<Object> made = type->Create();
        // A type that can't be made on its own gives null and has no object to cast, so it is
        // passed over.
        if (!made) continue;
        SCOPED_TRACE(type->name);
        // The cast of a real object is the measure; the answer worked out from the type alone has
        // to agree with it, both for yes and for no.
        EXPECT_EQ(Detail::ConvertsTo<Component>(*type), dynamic_cast<Component*>(made.get()) != nullptr);
        EXPECT_EQ(Detail::ConvertsTo<Behaviour>(*type), dynamic_cast<Behaviour*>(made.get()) != nullptr);
        EXPECT_EQ(Detail::ConvertsTo<Transform>(*type), dynamic_cast<Transform*>(made.get()) != nullptr);
        EXPECT_EQ(Detail::ConvertsTo<Renderer>(*type), dynamic_cast<Renderer*>(made.get()) != nullptr);
        EXPECT_EQ(Detail::ConvertsTo<Collider>(*type), dynamic_cast<Collider*>(made.get()) != nullptr);
        EXPECT_EQ(Detail::ConvertsTo<Gadget>(*type), dynamic_cast<Gadget*>(made.get()) != nullptr);
        ++compared;
    }
    // Keeps the test from passing on an empty loop, when few types are registered or hardly any
    // can be made.
    EXPECT_GT(compared, 100u);
    // The loop compares component types alone, so the scene object's type is tried separately: it
    // is an Object but no Transform.
    EXPECT_FALSE(Detail::ConvertsTo<Transform>(TypeOf<SceneObject>()));
    EXPECT_TRUE(Detail::ConvertsTo<Object>(TypeOf<SceneObject>()));
}

TEST_F(SceneData, RecordsFromOutsideIgnoreUnknownKeysButNotWrongTypes) {
    Stage record;
    // A null counts as not given, so count keeps its 7, and the unknown key is passed over without
    // failing the read.
    EXPECT_TRUE(ReadRecord(Yaml("{colour: red, count: null}"), record));
    EXPECT_EQ(record.count, 7);
    EXPECT_FALSE(ReadRecord(Yaml("{count: many}"), record));
    // The number is whole but beyond a 32-bit int, whose largest value is 2147483647, and is
    // refused rather than cut down.
    EXPECT_FALSE(ReadRecord(Yaml("{count: 99999999999}"), record));
}

TEST_F(SceneData, ThePackedFormRoundTripsAndRejectsCutBytes) {
    const Value value = Yaml("{a: [1, -2, 0.5, true, null], b: {c: text}}");
    const std::string bytes = value.Encode();
    EXPECT_EQ(Value::Decode(bytes), value);
    // Tries each shorter length from the empty string up to one byte short of the whole; none may
    // decode.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Value::Decode(bytes.substr(0, size))) << size;

    // One key alone, stepping over the others; "b" is the last, so that any cut damages it.
    EXPECT_EQ(Value::DecodeKey(bytes, "b"), value["b"]);
    // The key "c" exists only inside "b", and the search doesn't go into nested maps.
    EXPECT_FALSE(Value::DecodeKey(bytes, "c"));
    // A list has no keys, even when one of its elements is the text "b".
    EXPECT_FALSE(Value::DecodeKey(Yaml("[b, 1]").Encode(), "b"));
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(Value::DecodeKey(bytes.substr(0, size), "b")) << size;
}

}  // namespace
