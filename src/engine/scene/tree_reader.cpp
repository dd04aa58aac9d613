#include "engine/scene/tree_reader.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <limits>
#include <optional>
#include <ranges>
#include <unordered_set>

#include "engine/scene/hierarchy.h"

namespace Engine {
namespace {

const std::array<std::string, 10> kObjectKeys = {"name",     "active", "layer",      "tag",      "position",
                                                 "rotation", "scale",  "components", "children", "scope"};

/// "Collider#2" is the second collider.
struct NumberedName {
    explicit NumberedName(std::string_view text) : name(text.substr(0, text.find('#'))) {
        if (name.size() < text.size())
            std::from_chars(text.data() + name.size() + 1, text.data() + text.size(), number);
    }

    std::string_view name;
    int number = 1;
};

bool IsTransform(const TypeInfo& type) { return type.IsA(TypeOf<Transform>()); }

const TypeInfo* NeededTransform(const TypeInfo& type) {
    return type.transformType || !type.base ? type.transformType : NeededTransform(*type.base);
}

/// Breadth first, so that the shallowest match wins.
SceneObject* FindInTree(SceneObject& top, std::string_view path) {
    for (std::deque<SceneObject*> open = {&top}; !open.empty(); open.pop_front()) {
        if (const Ref<Transform> found = open.front()->FindChild(path)) return &found->Owner();
        for (const auto& child : open.front()->ChildObjects()) open.push_back(child.get());
    }
    return nullptr;
}

SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    for (SceneObject* top = &from; top; top = top->ParentObject()) {
        if (SceneObject* found = FindInTree(*top, path)) return found;
        if (top->Name() == path) return top;
    }
    return nullptr;
}

SceneObject* Walk(SceneObject* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (step != "." && step != "..") {
            const Ref<Transform> found = from->FindChild(path);
            return found ? &found->Owner() : nullptr;
        }
        if (step == "..") from = from->ParentObject();
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return from;
}

void CollectNames(const SceneObject& object, std::vector<std::string>& names) {
    names.push_back(object.Name());
    for (const auto& child : object.ChildObjects()) CollectNames(*child, names);
}

void CheckObjectKeys(const Value& node, ReadContext& context) {
    if (!node.IsMap()) context.FailExpected(node, "a scene object");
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
    std::optional<Vec3> position;
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool scope = false;
};

template <class T>
void ReadIfGiven(const Value& node, std::string_view key, T& to, ReadContext& context) {
    if (const Value* found = node.Find(key)) Codec<T>::Read(*found, to, context);
}

ObjectProperties ReadObjectProperties(const Value& node, ReadContext& context) {
    ObjectProperties properties;
    ReadIfGiven(node, "name", properties.name, context);
    ReadIfGiven(node, "active", properties.active, context);
    ReadIfGiven(node, "tag", properties.tag, context);
    if (const Value* layer = node.Find("layer")) properties.layer = Layers::Read(*layer, context);
    if (const Value* position = node.Find("position"))
        Codec<Vec3>::Read(*position, properties.position.emplace(0), context);
    ReadIfGiven(node, "rotation", properties.rotation, context);
    ReadIfGiven(node, "scale", properties.scale, context);
    ReadIfGiven(node, "scope", properties.scope, context);
    return properties;
}

/// In step with the map's entries; null for a name that is no component.
std::vector<const TypeInfo*> FindTypes(const Value& components, ReadContext& context) {
    if (!components.IsMap() && !components.IsNull()) context.FailExpected(components, "a map of components");
    std::vector<const TypeInfo*> types;
    for (const std::string& key : components.Keys()) {
        const TypeInfo* type = FindType(NumberedName(key).name);
        if (!type || type->kind != TypeInfo::Kind::Component || !type->construct) {
            context.FailUnknown(components[key], "component", key, RegisteredTypeNames(TypeInfo::Kind::Component));
            type = nullptr;
        }
        types.push_back(type);
    }
    return types;
}

/// Reads a tree's values into scratches for `CheckTree`, where there are no objects for a path to lead to: it follows
/// none. The rest is the outer context's.
class DryTreeContext final : public ReadContext {
public:
    explicit DryTreeContext(ReadContext& outer) : m_outer(outer) {}

    void Fail(const Value& where, std::string message) override { m_outer.Fail(where, std::move(message)); }
    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override {
        return m_outer.ResolveAsset(name, type);
    }
    std::vector<Object*> ResolvePath(const Value&) override { return {}; }
    std::string ResolveAddress(const Value& written) override { return m_outer.ResolveAddress(written); }
    bool IsAuthored() const override { return m_outer.IsAuthored(); }
    bool IsDry() const override { return true; }

private:
    ReadContext& m_outer;
};

}  // namespace

/// Makes all objects and components first and reads their fields after, so that a reference may point forwards. It
/// works in steps, an object or a component's fields each, and may stop between any two.
class TreeReader : public ReadContext {
public:
    TreeReader(const Value& root, ReadContext& outer) : m_outer(outer) { m_unbuilt.push_back({&root, nullptr}); }

    bool Continue(size_t steps) {
        for (size_t step = 0; step < steps && m_stage != Stage::Whole; ++step) TakeStep();
        return m_stage == Stage::Whole;
    }

    std::unique_ptr<SceneObject> Take() { return std::move(m_tree); }

    void Fail(const Value& where, std::string message) override { m_outer.Fail(where, std::move(message)); }
    AssetRef<Asset> ResolveAsset(const Value& name, const TypeInfo& type) override {
        return m_outer.ResolveAsset(name, type);
    }
    std::string ResolveAddress(const Value& written) override { return m_outer.ResolveAddress(written); }
    bool IsChecking() const override { return m_outer.IsChecking(); }

    std::vector<Object*> ResolvePath(const Value& reference) override {
        const std::string text = reference.ToString();
        const size_t colon = text.find(':');
        const std::string_view path = std::string_view(text).substr(0, colon);
        SceneObject* object = FindObject(path);
        if (!object) {
            std::vector<std::string> names;
            CollectNames(m_current->GetTransform().Root().Owner(), names);
            FailUnknown(reference, fmt::format("path (from '{}')", m_current->Name()), path, names);
            return {};
        }
        if (colon != std::string::npos)
            return PickComponent(*object, std::string_view(text).substr(colon + 1), reference);

        std::vector<Object*> candidates = {object};
        for (const auto& component : Hierarchy::ComponentsOf(*object) | std::views::drop(1))
            candidates.push_back(component.get());
        candidates.push_back(&object->GetTransform());  // last: "SetEnabled" is hardly meant for it
        return candidates;
    }

private:
    enum class Stage { Building, Reading, Verifying, Whole };

    /// An object still to make, and the one that it goes under.
    struct Unbuilt {
        const Value* node;
        SceneObject* parent;
    };

    void TakeStep() {
        switch (m_stage) {
            case Stage::Building:
                BuildNext();
                if (m_unbuilt.empty()) m_stage = Stage::Reading;
                return;
            case Stage::Reading:
                if (m_next < m_unread.size()) ReadFields(m_unread[m_next++]);
                if (m_next < m_unread.size()) return;
                Hierarchy::FinishBuilding(*m_tree);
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
        SceneObject& object = *built;
        if (parent) {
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
        auto object = Hierarchy::NewObject(properties.name, ChooseTransform(types, parent));
        Apply(properties, *object, parent);
        for (size_t i = 0; i < types.size(); ++i) {
            if (!types[i]) continue;
            Component& component =
                IsTransform(*types[i]) ? object->GetTransform() : Hierarchy::NewComponent(*object, *types[i]);
            m_unread.emplace_back(&component, &components[i]);
        }
        return object;
    }

    void Apply(const ObjectProperties& properties, SceneObject& object, const SceneObject* parent) {
        object.SetActive(properties.active);
        object.SetTag(properties.tag);
        object.SetLayer(properties.layer.value_or(parent ? parent->Layer() : Layers::kDefault));
        Transform& transform = object.GetTransform();
        if (properties.position) transform.SetLocalPosition(*properties.position);
        transform.SetLocalRotation(properties.rotation);
        transform.SetLocalScale(properties.scale);
        if (properties.scope) m_scopes.insert(&object);
    }

    /// The one that is listed, else one that a component needs, else its parent's kind.
    static const TypeInfo& ChooseTransform(std::span<const TypeInfo* const> types, const SceneObject* parent) {
        const TypeInfo* chosen = parent ? &parent->GetTransform().GetType() : &TypeOf<Transform>();
        for (const TypeInfo* type : types) {
            if (type && IsTransform(*type)) return *type;
            if (type && NeededTransform(*type)) chosen = NeededTransform(*type);
        }
        return *chosen;
    }

    SceneObject* FindObject(std::string_view path) const {
        if (path.starts_with('.')) return Walk(m_current, path);
        if (!path.starts_with('/')) return FindNearest(*m_current, path);
        for (SceneObject* top = m_current; top; top = top->ParentObject()) {
            if (!m_scopes.contains(top) && top->ParentObject()) continue;
            if (SceneObject* found = Walk(top, path.substr(1))) return found;
        }
        return nullptr;
    }

    std::vector<Object*> PickComponent(const SceneObject& object, std::string_view text, const Value& where) {
        NumberedName wanted(text);
        std::vector<std::string> present;
        for (const auto& component : Hierarchy::ComponentsOf(object)) {
            present.push_back(component->GetType().name);
            for (const TypeInfo* type = &component->GetType(); type; type = type->base) {
                if (type->name == wanted.name && --wanted.number == 0) return {component.get()};
            }
        }
        FailUnknown(where, fmt::format("component of '{}'", object.Name()), text, present);
        return {};
    }

    ReadContext& m_outer;
    Stage m_stage = Stage::Building;
    std::unique_ptr<SceneObject> m_tree;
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

void CheckTree(const Value& root, ReadContext& outer) {
    DryTreeContext context(outer);
    for (std::vector<const Value*> unchecked = {&root}; !unchecked.empty();) {
        const Value& node = *unchecked.back();
        unchecked.pop_back();
        CheckObjectKeys(node, context);
        const Value& components = node["components"];
        const std::vector<const TypeInfo*> types = FindTypes(components, context);
        ReadObjectProperties(node, context);
        for (size_t i = 0; i < types.size(); ++i) {
            if (types[i]) types[i]->Check(components[i], context);
        }
        for (const Value& child : Detail::ReadItems(node["children"], context)) unchecked.push_back(&child);
    }
}

TreeReading::TreeReading(const Value& root, ReadContext& context)
    : m_reader(std::make_unique<TreeReader>(root, context)) {}

TreeReading::~TreeReading() = default;

bool TreeReading::Continue(size_t steps) { return m_reader->Continue(steps); }

std::unique_ptr<SceneObject> TreeReading::Take() { return m_reader->Take(); }

}  // namespace Engine
