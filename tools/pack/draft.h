#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_id.h"
#include "engine/core/value.h"
#include "pack/source_tree.h"

namespace Pack {

/// An asset between its source and its bundle.
struct Draft {
    std::string kind;
    std::string part;
    Engine::Value data;
    std::string bytes;
    std::string name;                    ///< empty: the end of its first address, else its part, else its file's stem
    std::vector<std::string> addresses;  ///< those of its own file come first
    const Source* source = nullptr;
    std::set<Engine::AssetId> dependencies;

    Engine::AssetId Id() const { return {kind, part.empty() ? source->key : source->key + '#' + part}; }
};

/// What one source file gave.
struct Compiled {
    std::vector<Draft> drafts;
    std::set<std::string> packsRead;  ///< whose sources it was made from
};

}  // namespace Pack
