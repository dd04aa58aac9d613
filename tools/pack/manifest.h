#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "pack/source_tree.h"

namespace Pack {

/// Gives addresses to whatever lies at or below a place.
struct AddressRule {
    std::string place;  ///< "hub/art/planets": a pack, then a folder, a file without its ending, or a file's part
    std::string address;
    Engine::SourcePosition where;
};

/// A pack's pack.yaml. Without one, a pack is installed and has no rules.
struct Manifest {
    /// Throws a `Mistake`.
    static Manifest Read(const SourcePack& pack, const SourceTree& tree);

    std::string catalogue;  ///< empty for a pack that is there from the start
    bool isRemote = false;
    std::vector<std::string> needs;
    std::vector<AddressRule> rules;
};

}  // namespace Pack
