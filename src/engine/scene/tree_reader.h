#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Builds a sleeping tree of scene objects from data, for a `Template` or `Scenes::Open`. Mistakes go to `context`, and
/// the rest is still built.
///
/// An object is a map of `name`, `active`, `layer` (its parent's by default), `tag`, `position`, `rotation`, `scale`,
/// `components`, `children` and `scope`. `components` maps type names to fields, `enabled` among them; a second
/// component of one type is written "Type#2". A type derived from `Transform` becomes the object's transform.
///
/// A reference is a path from the object that holds the field:
///
///     .   ./Arm/Hand   ../Sibling     step by step
///     Hand   Arm/Hand                 the nearest match: below this object, else below its parent, and so on upwards
///     /Arm/Hand                       from the nearest object marked `scope` (a nested template's root) or the top
///     Hand:Collider   .:Collider#2    one particular component; otherwise the first that fits the field
std::unique_ptr<SceneObject> ReadTree(const Value& root, ReadContext& context);

/// Reports what `ReadTree` would, and makes nothing: every object's keys, its components and their fields are read
/// into scratches by the same codecs (`TypeInfo::Check`), and every path is followed by the same rules over a sketch
/// of the tree that the data describes, to the types of what it leads to. It needs no scene, and serves on any thread
/// with a context that loads nothing.
void CheckTree(const Value& root, ReadContext& context);

class TreeReader;

/// The same a share at a time, so that a large tree need not hold up a frame. `root` and the context must outlive it.
class TreeReading {
public:
    TreeReading(const Value& root, ReadContext& context);
    ~TreeReading();

    /// Goes on for up to `steps` steps: the making of one object, or the reading or checking of one component's
    /// fields. True once the tree is whole.
    bool Continue(size_t steps);
    /// The tree, once whole; null after it has been taken.
    std::unique_ptr<SceneObject> Take();

private:
    std::unique_ptr<TreeReader> m_reader;
};

}  // namespace Engine
