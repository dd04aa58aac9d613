/*
 * Turns the compiler's spelling of a run of enum values into names paired with numbers, and looks
 * up names by number.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace Engine {

std::vector<Enumerator> Detail::ParseEnumerators(std::string_view spelling) {
    // "... [Values = <E::a, E::b, (E)2>]": one item for each value, in order.
    spelling.remove_prefix(spelling.find("= <") + 3);
    spelling = spelling.substr(0, spelling.rfind('>'));

    std::vector<Enumerator> enumerators;
    for (int value = kFirstEnumerator; !spelling.empty(); ++value) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));

        // Cuts off `E::` or `(E)`. Of `(E)-1, E::a, E::b` the first item leaves `-1`, which is no
        // name and is skipped, but `value` still advances, so `a` gets 0 and `b` gets 1.
        std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9')) continue;
        if (name.ends_with('_')) name.remove_suffix(1);
        enumerators.push_back({std::string(name), value});
    }
    return enumerators;
}

std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? found->name : std::to_string(value);
}

}  // namespace Engine
