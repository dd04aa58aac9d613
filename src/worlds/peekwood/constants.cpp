/*
 * Builds the list of type names once, on the first call, from the enum's own enumerators, and
 * finds a name by using the type's value as index.
 */
#include "worlds/peekwood/constants.h"

#include <vector>

#include "engine/core/enum_names.h"

namespace PEEKWOOD::Constants {

std::span<const std::string> ObjectTypeAsString() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Engine::Enumerator& enumerator : Engine::EnumeratorsOf<ObjectType>())
            all.emplace_back(enumerator.name);
        return all;
    }();
    return names;
}

const std::string& NameOf(ObjectType type) { return ObjectTypeAsString()[static_cast<size_t>(type)]; }

}  // namespace PEEKWOOD::Constants
