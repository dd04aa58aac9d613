/*
 * Turns a data tree into sleeping scene objects, or checks the same data without making them.
 * Building goes through stages: objects and components are made from an explicit stack, then
 * fields are read into them, then the tree is finished and the fields verified. Checking draws a
 * light sketch of the tree and then runs the field checks over it. Both sides share the helpers
 * for keys, properties, component types and the choice of transform, and follow paths by the same
 * rules, so a change to one side's order usually needs its twin in the other. Paths start from
 * `m_current`, which is set before a component's fields are handled.
 */
#include "engine/scene/tree_reader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>
#include <unordered_set>

#include "engine/scene/hierarchy.h"
#include "engine/scene/path_rules.h"

namespace Engine {
namespace {

// `ReadObjectProperties` reads eight of these; `components` and `children` are read where the tree
// is walked. A new key must be listed here too, or it is reported as unknown.
const std::array<std::string, 10> kObjectKeys = {"name",     "active", "layer",      "tag",      "position",
                                                 "rotation", "scale",  "components", "children", "scope"};

using PathRules::NumberedName;

bool IsTransform(const TypeInfo& type) { return type.IsA(TypeOf<Transform>()); }

// Climbs the base types until one names a transform type, so the nearest wins over those further
// up. Null when the climb ends without one.
const TypeInfo* NeededTransform(const TypeInfo& type) {
    return type.transformType || !type.base ? type.transformType : NeededTransform(*type.base);
}

/// The one that is listed, else one that a component needs, else its parent's kind.
const TypeInfo& ChooseTransform(std::span<const TypeInfo* const> types, const TypeInfo* parentTransform) {
    // A listed transform returns at once, so the first listed wins; needs only overwrite `chosen`,
    // so the last need wins. Types needing A and then B give B, but a listed C after them gives C.
    // Null entries are names that `FindTypes` could not use.
    const TypeInfo* chosen = parentTransform ? parentTransform : &TypeOf<Transform>();
    for (const TypeInfo* type : types) {
        if (type && IsTransform(*type)) return *type;
        if (type && NeededTransform(*type)) chosen = NeededTransform(*type);
    }
    return *chosen;
}

// Keeps the order of `Hierarchy::ComponentsOf`, because `ResolvePath` uses the places found in
// this list as indices into that one.
std::vector<const TypeInfo*> ComponentTypes(const SceneObject& object) {
    std::vector<const TypeInfo*> types;
    for (const auto& component : Hierarchy::ComponentsOf(object)) types.push_back(&component->GetType());
    return types;
}

void CheckObjectKeys(const Value& node, ReadContext& context) {
    if (!node.IsMap()) context.FailExpected(node, "a scene object");
    // Goes on after an unknown key, so that one pass reports them all, each at its own value.
    for (size_t i = 0; i < node.Keys().size(); ++i) {
        const std::string& key = node.Keys()[i];
        if (std::ranges::find(kObjectKeys, key) == kObjectKeys.end())
            context.FailUnknown(node[i], "key of an object", key, kObjectKeys);
    }
}

/// What an object's own keys give, read by the same codecs whether the object is made or only checked.
struct ObjectProperties {
    std::string name = "Object";
    bool active = true;
    std::string tag;
    std::optional<int> layer;  ///< its parent's when it is not given
    // Optional, so that a position left out differs from one given as zero: `Apply` then makes no
    // `SetLocalPosition` call, which a transform that derives its position would hear of.
    std::optional<Vec3> position;
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool scope = false;
};

template <class T>
void ReadIfGiven(const Value& node, std::string_view key, T& to, ReadContext& context) {
    // A missing key leaves `to` alone, so the initial values in `ObjectProperties` serve as the
    // defaults.
    if (const Value* found = node.Find(key)) Codec<T>::Read(*found, to, context);
}

ObjectProperties ReadObjectProperties(const Value& node, ReadContext& context) {
    ObjectProperties properties;
    ReadIfGiven(node, "name", properties.name, context);
    ReadIfGiven(node, "active", properties.active, context);
    ReadIfGiven(node, "tag", properties.tag, context);
    if (const Value* layer = node.Find("layer")) properties.layer = Layers::Read(*layer, context);
    // `emplace` comes before the codec runs, so the position counts as given, starting from zero,
    // even when the codec reports a mistake.
    if (const Value* position = node.Find("position"))
        Codec<Vec3>::Read(*position, properties.position.emplace(0), context);
    ReadIfGiven(node, "rotation", properties.rotation, context);
    ReadIfGiven(node, "scale", properties.scale, context);
    ReadIfGiven(node, "scope", properties.scope, context);
    return properties;
}

/// In step with the map's entries; null for a name that is no component.
std::vector<const TypeInfo*> FindTypes(const Value& components, ReadContext& context) {
    // Null passes as an object with no components listed.
    if (!components.IsMap() && !components.IsNull()) context.FailExpected(components, "a map of components");
    std::vector<const TypeInfo*> types;
    for (const std::string& key : components.Keys()) {
        // The lookup goes by the name without its number: "Type#2" finds "Type".
        const TypeInfo* type = FindType(NumberedName(key).name);
        if (!type || type->kind != TypeInfo::Kind::Component || !type->construct) {
            context.FailUnknown(components[key], "component", key, RegisteredTypeNames(TypeInfo::Kind::Component));
            type = nullptr;
        }
        // Pushed even when null, because callers pair `types[i]` with `components[i]`; leaving one
        // out would give later components the wrong fields.
        types.push_back(type);
    }
    return types;
}

/// What the data says of an object where none is made, for following paths: its name, whether it is a nested
/// template's root, and its components' types in the order in which making it would give them, the transform first.
struct Sketch {
    explicit Sketch(Sketch* parent = nullptr) : parent(parent) {}

    const std::string& Name() const { return name; }
    Sketch* ParentObject() const { return parent; }
    std::span<const std::unique_ptr<Sketch>> ChildObjects() const { return children; }

    std::string name;
    bool scope = false;
    // Not owning: ownership runs downwards through `children`. Each child is allocated on its own,
    // so pointers to it stay good when the vector that holds it grows.
    Sketch* parent = nullptr;
    std::vector<std::unique_ptr<Sketch>> children;
    // The transform is at index 0, where a child's `Draw` looks for its parent's kind.
    std::vector<const TypeInfo*> components;
};

/// `CheckTree`'s work, in the order of `TreeReader`'s: every object's own keys first, depth first as they are
/// written, into a sketch of the tree; then every component's fields, read into scratches, with their paths followed
/// over the sketch. The rest is the outer context's.
class TreeChecker final : public ReadContext {
public:
    explicit TreeChecker(ReadContext& outer) : m_outer(outer) {}

    void Check(const Value& root) {
        Sketch top;
        for (std::vector<std::pair<const Value*, Sketch*>> unsketched = {{&root, &top}}; !unsketched.empty();) {
            // A copy, since the entry is gone after `pop_back` and the pushes below may move the
            // stack's storage.
            const auto [node, sketch] = unsketched.back();
            unsketched.pop_back();
            // Must come before the children are drawn, as they read this sketch's first component.
            Draw(*node, *sketch);
            const std::span<const Value> children = Detail::ReadItems((*node)["children"], *this);
            for (size_t i = 0; i < children.size(); ++i) sketch->children.push_back(std::make_unique<Sketch>(sketch));
            // Pushed last to first, so the first child is popped next. With children A and B, and
            // A1 under A, the order is A, A1, B.
            for (size_t i = children.size(); i-- > 0;) unsketched.push_back({&children[i], sketch->children[i].get()});
        }
        // Starts only when the whole sketch is drawn, so that a path may lead to an object written
        // later.
        for (const Unchecked& unchecked : m_unchecked) {
            m_current = unchecked.object;
            unchecked.type->Check(*unchecked.fields, *this);
        }
    }

    void Fail(const Value& where, std::string message) override { m_outer.Fail(where, std::move(message)); }
    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override {
        return m_outer.ResolveAsset(name, type);
    }
    const TypeInfo* ResolveAssetType(const Value& name, const TypeInfo& type) override {
        return m_outer.ResolveAssetType(name, type);
    }
    // There are no objects to hand out here; `ResolvePathTypes` answers with types instead.
    std::vector<Object*> ResolvePath(const Value&) override { return {}; }
    std::vector<const TypeInfo*> ResolvePathTypes(const Value& reference) override {
        const auto isScope = [](const Sketch& sketch) { return sketch.scope; };
        const auto typesOf = [](const Sketch& sketch) -> const std::vector<const TypeInfo*>& {
            return sketch.components;
        };
        const PathRules::PathEnd<Sketch> end = PathRules::Follow(reference, *m_current, isScope, typesOf, *this);
        std::vector<const TypeInfo*> types;
        // Places index the end object's components, with `kItself` for the object. Places
        // `kItself` and 1 give the type of `SceneObject` and that of the second component, the
        // first after the transform.
        for (const size_t place : end.places)
            types.push_back(place == PathRules::kItself ? &TypeOf<SceneObject>() : end.object->components[place]);
        return types;
    }
    std::string ResolveAddress(const Value& written) override { return m_outer.ResolveAddress(written); }
    bool IsAuthored() const override { return m_outer.IsAuthored(); }
    bool IsDry() const override { return true; }

private:
    /// A component's fields still to check, and the type that reading them would read them as.
    struct Unchecked {
        // Points into the sketch that is local to `Check`, so the entries are of use only during
        // that call.
        Sketch* object;
        const Value* fields;
        const TypeInfo* type;
    };

    /// As `TreeReader::Build` makes the object.
    void Draw(const Value& node, Sketch& sketch) {
        CheckObjectKeys(node, *this);
        const Value& components = node["components"];
        const std::vector<const TypeInfo*> types = FindTypes(components, *this);
        const ObjectProperties properties = ReadObjectProperties(node, *this);
        sketch.name = properties.name;
        sketch.scope = properties.scope;
        const TypeInfo& transform = ChooseTransform(types, sketch.parent ? sketch.parent->components[0] : nullptr);
        // Goes first wherever it was listed. Components written as Foo, a transform, Bar are
        // sketched as the transform, Foo, Bar, while `m_unchecked` keeps the written order.
        sketch.components = {&transform};
        for (size_t i = 0; i < types.size(); ++i) {
            if (!types[i]) continue;
            if (!IsTransform(*types[i])) sketch.components.push_back(types[i]);
            // A second listed transform type is checked as the chosen one too, because
            // `TreeReader::Build` would read its fields into the object's single transform.
            m_unchecked.push_back({&sketch, &components[i], IsTransform(*types[i]) ? &transform : types[i]});
        }
    }

    ReadContext& m_outer;
    std::vector<Unchecked> m_unchecked;
    Sketch* m_current = nullptr;  ///< the object whose fields are being checked
};

}  // namespace

/// Makes all objects and components first and reads their fields after, so that a reference may point forwards. It
/// works in steps, an object or a component's fields each, and may stop between any two.
class TreeReader : public ReadContext {
public:
    // Makes nothing yet, but the stack is never empty when the first step takes from it.
    TreeReader(const Value& root, ReadContext& outer) : m_outer(outer) { m_unbuilt.push_back({&root, nullptr}); }

    bool Continue(size_t steps) {
        // Stops early once the tree is whole, so a huge `steps` simply runs to the end and zero
        // only asks for the state.
        for (size_t step = 0; step < steps && m_stage != Stage::Whole; ++step) TakeStep();
        return m_stage == Stage::Whole;
    }

    // To be called only after `Continue` has returned true: the step that ends the reading stage
    // still dereferences `m_tree`.
    std::unique_ptr<SceneObject> Take() { return std::move(m_tree); }

    void Fail(const Value& where, std::string message) override { m_outer.Fail(where, std::move(message)); }
    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override {
        return m_outer.ResolveAsset(name, type);
    }
    std::string ResolveAddress(const Value& written) override { return m_outer.ResolveAddress(written); }
    bool IsChecking() const override { return m_outer.IsChecking(); }

    std::vector<Object*> ResolvePath(const Value& reference) override {
        // Scope marks are kept in the reader's own set, filled by `Apply`; by the time paths are
        // followed the set is complete.
        const auto isScope = [this](const SceneObject& object) { return m_scopes.contains(&object); };
        const PathRules::PathEnd<SceneObject> end =
            PathRules::Follow(reference, *m_current, isScope, ComponentTypes, *this);
        std::vector<Object*> candidates;
        for (const size_t place : end.places) {
            candidates.push_back(place == PathRules::kItself ? static_cast<Object*>(end.object)
                                                             : Hierarchy::ComponentsOf(*end.object)[place].get());
        }
        return candidates;
    }

private:
    // Passed through in this order, never backwards.
    enum class Stage { Building, Reading, Verifying, Whole };

    /// An object still to make, and the one that it goes under.
    struct Unbuilt {
        const Value* node;
        SceneObject* parent;
    };

    // One object with two listed components takes five steps: one to build, two to read, two to
    // verify. With none listed it takes three, as the reading and verifying stages each use a step
    // just to move on.
    void TakeStep() {
        switch (m_stage) {
            case Stage::Building:
                BuildNext();
                if (m_unbuilt.empty()) m_stage = Stage::Reading;
                return;
            case Stage::Reading:
                if (m_next < m_unread.size()) ReadFields(m_unread[m_next++]);
                if (m_next < m_unread.size()) return;
                // Runs in the same step as the last read, once all fields are in place and before
                // the first is verified.
                Hierarchy::FinishBuilding(*m_tree);
                // Verifying walks `m_unread` again from its start.
                m_next = 0;
                m_stage = Stage::Verifying;
                return;
            case Stage::Verifying:
                if (m_next < m_unread.size()) VerifyFields(m_unread[m_next++]);
                if (m_next == m_unread.size()) m_stage = Stage::Whole;
                return;
            case Stage::Whole:
                return;
        }
    }

    /// Depth first, so that objects are made in the order in which they are written.
    void BuildNext() {
        const auto [node, parent] = m_unbuilt.back();
        m_unbuilt.pop_back();
        std::unique_ptr<SceneObject> built = Build(*node, parent);
        // Taken before `built` is moved away; the object itself stays where it is on the heap, so
        // the reference holds for the children's entries.
        SceneObject& object = *built;
        if (parent) {
            // Linked before its children are made, so they find their parent already in the tree.
            Hierarchy::Link(std::move(built), *parent);
        } else {
            m_tree = std::move(built);
        }
        const std::span<const Value> children = Detail::ReadItems((*node)["children"], *this);
        for (const Value& child : children | std::views::reverse) m_unbuilt.push_back({&child, &object});
    }

    void ReadFields(const std::pair<Component*, const Value*>& unread) {
        const auto& [component, fields] = unread;
        m_current = &component->Owner();
        // `dynamic_cast<void*>` gives the start of the whole object, which is what the type from
        // `GetType` describes; a `Component*` may point at a base part further in.
        component->GetType().Read(*fields, dynamic_cast<void*>(component), *this);
    }

    void VerifyFields(const std::pair<Component*, const Value*>& unread) {
        const auto& [component, fields] = unread;
        m_current = &component->Owner();
        component->GetType().Verify(*fields, dynamic_cast<void*>(component), *this);
    }

    /// The object alone, with its components made and their fields unread.
    std::unique_ptr<SceneObject> Build(const Value& node, const SceneObject* parent) {
        CheckObjectKeys(node, *this);
        const Value& components = node["components"];
        const std::vector<const TypeInfo*> types = FindTypes(components, *this);
        const ObjectProperties properties = ReadObjectProperties(node, *this);
        // The kind of transform is settled before the object exists, since it is made together
        // with it. A child without a choice of its own takes the kind of its parent's transform.
        auto object = Hierarchy::NewObject(
            properties.name, ChooseTransform(types, parent ? &parent->GetTransform().GetType() : nullptr));
        Apply(properties, *object, parent);
        for (size_t i = 0; i < types.size(); ++i) {
            if (!types[i]) continue;
            // A listed transform type makes no new component: its fields are queued for the
            // transform that the object already has.
            Component& component =
                IsTransform(*types[i]) ? object->GetTransform() : Hierarchy::NewComponent(*object, *types[i]);
            m_unread.emplace_back(&component, &components[i]);
        }
        return object;
    }

    void Apply(const ObjectProperties& properties, SceneObject& object, const SceneObject* parent) {
        object.SetActive(properties.active);
        object.SetTag(properties.tag);
        // The parent was applied before its children are built, so a layer passes down level by
        // level: under a parent on layer 3, a child that gives none gets 3, and so does its own
        // child.
        object.SetLayer(properties.layer.value_or(parent ? parent->Layer() : Layers::kDefault));
        Transform& transform = object.GetTransform();
        if (properties.position) transform.SetLocalPosition(*properties.position);
        transform.SetLocalRotation(properties.rotation);
        transform.SetLocalScale(properties.scale);
        if (properties.scope) m_scopes.insert(&object);
    }

    ReadContext& m_outer;
    Stage m_stage = Stage::Building;
    std::unique_ptr<SceneObject> m_tree;
    // Used as a stack: the back is made next.
    std::vector<Unbuilt> m_unbuilt;
    std::vector<std::pair<Component*, const Value*>> m_unread;
    size_t m_next = 0;  ///< in `m_unread`, while reading or verifying
    std::unordered_set<const SceneObject*> m_scopes;
    SceneObject* m_current = nullptr;  ///< the object whose fields are being read
};

std::unique_ptr<SceneObject> ReadTree(const Value& root, ReadContext& context) {
    TreeReading reading(root, context);
    reading.Continue(std::numeric_limits<size_t>::max());
    return reading.Take();
}

// A new checker for each call, since it gathers state that belongs to one tree.
void CheckTree(const Value& root, ReadContext& context) { TreeChecker(context).Check(root); }

TreeReading::TreeReading(const Value& root, ReadContext& context)
    : m_reader(std::make_unique<TreeReader>(root, context)) {}

// Defined here, where `TreeReader` is complete; the header only declares it, and the `unique_ptr`
// could not delete it there.
TreeReading::~TreeReading() = default;

bool TreeReading::Continue(size_t steps) { return m_reader->Continue(steps); }

std::unique_ptr<SceneObject> TreeReading::Take() { return m_reader->Take(); }

}  // namespace Engine
