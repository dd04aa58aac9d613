/*
 * Lays one object tree over another in place, for a scene object that names a tree and writes
 * changes beside it. MergeObject sorts an object's keys by meaning and leaves component fields to
 * MergeFields; OverrideDescendants then finds descendants by path and calls MergeObject on each.
 * Because `overrides` come last, their paths also reach children that the same change has just
 * appended. Maps take over the change's source as they are merged, since a Mistake reports that
 * source.
 */
#include "pack/overrides.h"

#include "engine/core/type_info.h"
#include "pack/diagnostics.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

/// A component's fields as a map, also where it was written in its type's shorthand.
Value SpelledOut(std::string_view key, const Value& fields) {
    if (fields.IsNull()) return WrittenAt(Value::Map(), fields);
    if (fields.IsMap()) return fields;
    // Climbs from the component's own type through its bases to the nearest shorthand. What
    // follows '#' only tells components of one type apart, so "Light#2" is looked up as "Light".
    for (const TypeInfo* type = FindType(key.substr(0, key.find('#'))); type; type = type->base) {
        if (type->shorthand.empty()) continue;
        Value map = WrittenAt(Value::Map(), fields);
        map.Set(type->shorthand, fields);
        return map;
    }
    return fields;
}

void MergeComponents(Value& components, const Value& changes) {
    ExpectMap(changes, "'components'");
    for (size_t i = 0; i < changes.Size(); ++i) {
        const std::string& key = changes.Keys()[i];
        // Both sides are spelled out first, because a bare value would otherwise replace a whole
        // map. If the shorthand is `size`, the change `3` over `{size: 1, color: red}` gives
        // `{size: 3, color: red}`. A change without a value becomes an empty map and leaves the
        // fields alone.
        Value merged = components.Find(key) ? SpelledOut(key, components[key]) : Value();
        MergeFields(merged, SpelledOut(key, changes[i]));
        components.Set(key, std::move(merged));
    }
}

void ListPaths(const Value& object, const std::string& prefix, std::vector<std::string>& paths) {
    for (const Value& child : object["children"].Items()) {
        paths.push_back(prefix + AsText(child["name"]));
        ListPaths(child, prefix + AsText(child["name"]) + '/', paths);
    }
}

struct ChildPlace {
    Value* children = nullptr;
    size_t index = 0;
};

/// The path's first step may lie at any depth, so a unique name is enough. Direct children come first.
ChildPlace FindDescendant(Value& object, std::string_view path) {
    Value* children = object.Find("children");
    if (!children) return {};
    const size_t slash = path.find('/');
    for (size_t i = 0; i < children->Size(); ++i) {
        Value& child = children->Items()[i];
        if (AsText(child["name"]) != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return {children, i};
        // A child with the right name that lacks the rest of the path does not end the search, as
        // a namesake or a deeper object may have it.
        if (const ChildPlace place = FindDescendant(child, path.substr(slash + 1)); place.children) return place;
    }
    for (Value& child : children->Items()) {
        if (const ChildPlace place = FindDescendant(child, path); place.children) return place;
    }
    return {};
}

ChildPlace RequireDescendant(Value& object, std::string_view path, const Value& where) {
    const ChildPlace place = FindDescendant(object, path.starts_with("./") ? path.substr(2) : path);
    if (place.children) return place;
    std::vector<std::string> paths;
    ListPaths(object, "", paths);
    throw Mistake(where.source, UnknownName("child", path, paths));
}

void Remove(Value& object, const Value& name) {
    // A component wins over a child of the same name. Writing "./" before the name misses the
    // component and reaches the child.
    if (object["components"].Find(name.Text())) return object.Find("components")->Erase(name.Text());
    const auto [children, index] = RequireDescendant(object, AsText(name), name);
    std::vector<Value> kept(children->Items().begin(), children->Items().end());
    kept.erase(kept.begin() + static_cast<ptrdiff_t>(index));
    *children = WrittenAt(Value::List(std::move(kept)), *children);
}

void OverrideDescendants(Value& object, const Value& overrides) {
    ExpectMap(overrides, "'overrides'");
    for (size_t i = 0; i < overrides.Size(); ++i) {
        // Each path is looked up after the earlier overrides were merged, so it sees children that
        // they added or removed.
        const auto [children, index] = RequireDescendant(object, overrides.Keys()[i], overrides[i]);
        MergeObject(children->Items()[index], overrides[i]);
    }
}

Value& EntryOf(Value& map, std::string_view key, const Value& origin) {
    Value* entry = map.Find(key);
    return entry ? *entry : map.Set(key, WrittenAt({}, origin));
}

}  // namespace

// `{a: {x: 1, y: 2}}` under `{a: {y: 3}}` becomes `{a: {x: 1, y: 3}}`. A list or a null in the
// change replaces what was there.
void MergeFields(Value& base, const Value& change) {
    if (!base.IsMap() || !change.IsMap()) {
        base = change;
        return;
    }
    base.source = change.source;
    for (size_t i = 0; i < change.Size(); ++i) MergeFields(EntryOf(base, change.Keys()[i], change[i]), change[i]);
}

void MergeObject(Value& base, const Value& change) {
    ExpectMap(change, "an object");
    // Removing before merging lets a change drop a component and write a fresh one under the same
    // key.
    for (const Value& name : ItemsOf(change["without"])) Remove(base, name);
    for (size_t i = 0; i < change.Size(); ++i) {
        const std::string& key = change.Keys()[i];
        if (key == "components") {
            MergeComponents(EntryOf(base, key, change[i]), change[i]);
        } else if (key == "children") {
            for (const Value& child : ItemsOf(change[i])) EntryOf(base, key, change[i]).Append(child);
        } else if (key != "without" && key != "overrides") {
            base.Set(key, change[i]);
        }
    }
    OverrideDescendants(base, change["overrides"]);
}

}  // namespace Pack
