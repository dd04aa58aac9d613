#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/read_context.h"
#include "engine/core/type_info.h"

/// How a path in scene data finds an object and a component (the forms are in tree_reader.h). The same rules serve
/// the objects once they are made and, where none is made, a sketch of the tree that the data describes, so that
/// checking a tree follows a path exactly as reading it does. A `Tree` is either kind of node: it has `Name()`,
/// `ParentObject()` and `ChildObjects()`, a range of owning pointers.
namespace Engine::PathRules {

/// "Collider#2" is the second collider.
struct NumberedName {
    explicit NumberedName(std::string_view text) : name(text.substr(0, text.find('#'))) {
        if (name.size() < text.size())
            std::from_chars(text.data() + name.size() + 1, text.data() + text.size(), number);
    }

    std::string_view name;
    int number = 1;
};

/// "Arm/Hand": a child of that name, then its child.
template <class Tree>
Tree* FindBelow(Tree& object, std::string_view path) {
    for (const auto& child : object.ChildObjects()) {
        const std::string& name = child->Name();
        if (path == name) return child.get();
        if (!path.starts_with(name) || path[name.size()] != '/') continue;
        if (Tree* found = FindBelow<Tree>(*child, path.substr(name.size() + 1))) return found;
    }
    return nullptr;
}

/// Breadth first, so that the shallowest match wins.
template <class Tree>
Tree* FindInTree(Tree& top, std::string_view path) {
    std::vector<Tree*> open = {&top};
    for (size_t next = 0; next < open.size(); ++next) {
        if (Tree* found = FindBelow(*open[next], path)) return found;
        for (const auto& child : open[next]->ChildObjects()) open.push_back(child.get());
    }
    return nullptr;
}

/// Below `from`, else below its parent, and so on upwards.
template <class Tree>
Tree* FindNearest(Tree& from, std::string_view path) {
    for (Tree* top = &from; top; top = top->ParentObject()) {
        if (Tree* found = FindInTree(*top, path)) return found;
        if (top->Name() == path) return top;
    }
    return nullptr;
}

/// "../Sibling/Child": step by step while the steps are "." and "..", then by names.
template <class Tree>
Tree* Walk(Tree* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (step != "." && step != "..") return FindBelow(*from, path);
        if (step == "..") from = from->ParentObject();
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return from;
}

/// The object that a path without its component's name leads to from `current`. `isScope(object)` tells a nested
/// template's root, where a path from "/" starts.
template <class Tree, class IsScope>
Tree* FindObject(Tree& current, std::string_view path, IsScope isScope) {
    if (path.starts_with('.')) return Walk(&current, path);
    if (!path.starts_with('/')) return FindNearest(current, path);
    for (Tree* top = &current; top; top = top->ParentObject()) {
        if (!isScope(*top) && top->ParentObject()) continue;
        if (Tree* found = Walk(top, path.substr(1))) return found;
    }
    return nullptr;
}

/// Which of an object's components ":Collider#2" names, given their types in order: the second whose type, or a
/// described base of it, is `Collider`. None when there is no such.
inline std::optional<size_t> PickComponent(std::span<const TypeInfo* const> types, std::string_view text) {
    NumberedName wanted(text);
    for (size_t i = 0; i < types.size(); ++i) {
        for (const TypeInfo* type = types[i]; type; type = type->base) {
            if (type->name == wanted.name && --wanted.number == 0) return i;
        }
    }
    return std::nullopt;
}

/// The order in which a path that names no component offers an object's components to a field, by their places
/// (the transform is the first): all but the transform, then the transform, as "SetEnabled" is hardly meant for it.
/// The object itself comes before them all.
inline std::vector<size_t> OfferedComponents(size_t count) {
    std::vector<size_t> order;
    for (size_t i = 1; i < count; ++i) order.push_back(i);
    if (count > 0) order.push_back(0);
    return order;
}

/// The place that stands for the object itself among its components' places.
inline constexpr size_t kItself = SIZE_MAX;

/// Where a path leads: an object, and the places of its components (or `kItself`) in the order in which they are
/// offered to a field. No object when it leads nowhere.
template <class Tree>
struct PathEnd {
    Tree* object = nullptr;
    std::vector<size_t> places;
};

template <class Tree>
void CollectNames(const Tree& object, std::vector<std::string>& names) {
    names.push_back(object.Name());
    for (const auto& child : object.ChildObjects()) CollectNames(*child, names);
}

/// Follows a path written in a field of `current`'s, and reports where it leads nowhere. `typesOf(object)` gives the
/// types of an object's components in order, the transform first, as a vector.
template <class Tree, class IsScope, class TypesOf>
PathEnd<Tree> Follow(const Value& reference, Tree& current, IsScope isScope, TypesOf typesOf, ReadContext& context) {
    const std::string text = reference.ToString();
    const size_t colon = text.find(':');
    const std::string_view path = std::string_view(text).substr(0, colon);
    Tree* const object = FindObject(current, path, isScope);
    if (!object) {
        const Tree* root = &current;
        while (root->ParentObject()) root = root->ParentObject();
        std::vector<std::string> names;
        CollectNames(*root, names);
        context.FailUnknown(reference, fmt::format("path (from '{}')", current.Name()), path, names);
        return {};
    }
    const auto& types = typesOf(*object);
    if (colon == std::string::npos) {
        std::vector<size_t> places = OfferedComponents(types.size());
        places.insert(places.begin(), kItself);
        return {object, std::move(places)};
    }
    const std::string_view component = std::string_view(text).substr(colon + 1);
    if (const std::optional<size_t> place = PickComponent(types, component)) return {object, {*place}};
    std::vector<std::string> present;
    for (const TypeInfo* type : types) present.push_back(type->name);
    context.FailUnknown(reference, fmt::format("component of '{}'", object->Name()), component, present);
    return {};
}

}  // namespace Engine::PathRules
