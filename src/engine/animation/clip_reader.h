#pragma once

#include <functional>
#include <span>

#include "engine/animation/clip.h"
#include "engine/core/read_context.h"

namespace Engine {

/// What differs between the users of the key syntax (docs/engine/animation.md).
struct ClipDialect {
    /// The targets that a key of the clip's map stands for. It reports a bad name itself.
    std::function<std::vector<int>(const std::string& name, const Value& where)> findTargets;
    std::vector<std::string> switches;
    /// Keys of the clip's map that its user reads.
    std::vector<std::string> ownKeys;
    /// Whether "Type.field" is a channel.
    bool hasFields = false;
};

/// `like` may name one of the `earlier` clips. Mistakes are reported through `context` and left out.
Clip ReadClip(std::string name, const Value& from, const ClipDialect& dialect, std::span<const Clip> earlier,
              ReadContext& context);

}  // namespace Engine
