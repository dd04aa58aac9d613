#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace DM {

/// That cell of a row which only ever grows: missing ones are made from `pattern`, under `parent`.
template <class Cell>
Cell& CellAt(std::vector<Engine::Ref<Cell>>& cells, size_t index, const Engine::AssetRef<Engine::Template>& pattern,
             Engine::Transform& parent) {
    while (cells.size() <= index) {
        const Engine::Ref<Engine::SceneObject> cell = Engine::Instantiate(pattern, {.parent = parent});
        cell->GetTransform().SetLocalScale(1);
        cells.push_back(cell->GetComponent<Cell>());
    }
    return *cells[index];
}

}  // namespace DM
