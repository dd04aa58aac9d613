#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/random.h"

namespace QY {

namespace Extensions::RandomExtensions {

template <class List>
void Shuffle(Engine::RandomGenerator& rng, List& array) {
    rng.Shuffle(array);
}

}  // namespace Extensions::RandomExtensions

namespace Functions::ListUtility {

/// Draws from the engine's numbers, and so leaves the data manager's generator where it is.
template <class List>
void Shuffle(List& list) {
    Engine::Random::Shuffle(list);
}

template <class T>
bool ContainsSameElement(const std::vector<T>& list) {
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (std::find(list.begin(), entry, *entry) != entry) return true;
    }
    return false;
}

/// Removes the references that are empty, or whose target is gone.
template <class T>
std::vector<T>& CleanEmptyElementsFromList(std::vector<T>& listToClean) {
    std::erase_if(listToClean, [](const T& entry) { return !entry; });
    return listToClean;
}

}  // namespace Functions::ListUtility

}  // namespace QY
