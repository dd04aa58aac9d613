#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

/// An edition's tags, layer names and collision matrix, as its layer data file holds them.
struct LayersJsonContainer {
    static void Describe(Engine::Type<LayersJsonContainer>& type);

    std::vector<std::string> tags;
    std::vector<std::string> Layers;
    std::vector<std::int64_t> LayerCollisionMasks;  ///< by layer; bit n: it meets layer n, and -1 meets all
};

/// For developers: reads layer data files from below the data folder, to try a collision matrix without a rebuild.
class LayersJsonGenerator : public Engine::Behaviour {
public:
    static constexpr std::string_view kPath = "/Resources/LayersData";
    static constexpr std::string_view kFilenameEnd = "_layersData.txt";  ///< follows the edition's name

    static void Describe(Engine::Type<LayersJsonGenerator>& type);

    /// Nothing for a file that is missing or is no such record.
    static std::optional<LayersJsonContainer> DeserializeFromJson(std::string_view fileName);
    static std::optional<LayersJsonContainer> DeserializeFromJson(std::string_view path, std::string_view fileName);
    /// Only makes the folder, and gives an empty record: the files are written by hand.
    static LayersJsonContainer SerializeDataToJson(std::string_view fileName);
    /// Layers 0 to 30. Throws when there are too few masks.
    static void SetCollisionMatrixFromConstants(const LayersJsonContainer& container);

    LayersJsonContainer layersContainer;
};
