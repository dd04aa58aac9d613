/*
 * Turns a JSON text file below the data folder into a record of tags, layers and collision masks,
 * and hands such masks to the framework. Reading and applying are separate steps: a caller first
 * gets the record from `DeserializeFromJson`, then passes it to `SetCollisionMatrixFromConstants`.
 * Neither step touches the `layersContainer` field.
 */
#include "app_shell/tools/layers_json_generator.h"

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "framework/utilities/layer_mask_utility.h"

using namespace Engine;

namespace {

// Joins plain text, not path parts, so `path` must bring its own leading slash, as `kPath` does: a
// data folder of "/data" gives "/data/Resources/LayersData".
std::string BelowDataFolder(std::string_view path) { return Runtime::Options().dataFolder.string().append(path); }

}  // namespace

void LayersJsonContainer::Describe(Type<LayersJsonContainer>& type) {
    type.Field("tags", &LayersJsonContainer::tags);
    type.Field("Layers", &LayersJsonContainer::Layers);
    type.Field("LayerCollisionMasks", &LayersJsonContainer::LayerCollisionMasks);
}

void LayersJsonGenerator::Describe(Type<LayersJsonGenerator>& type) {
    type.Field("layersContainer", &LayersJsonGenerator::layersContainer);
}
ENGINE_REGISTER(LayersJsonGenerator);

std::optional<LayersJsonContainer> LayersJsonGenerator::DeserializeFromJson(std::string_view fileName) {
    return DeserializeFromJson(kPath, fileName);
}

std::optional<LayersJsonContainer> LayersJsonGenerator::DeserializeFromJson(std::string_view path,
                                                                            std::string_view fileName) {
    const std::string file = fmt::format("{}/{}", BelowDataFolder(path), fileName);
    const std::optional<std::string> text = ReadFile(file);
    // A missing file is only worth an information line, whereas a file that is there but cannot be
    // parsed is logged as an error below. The caller gets an empty result for both.
    if (!text) {
        Log::Info("file not found: {}", file);
        return std::nullopt;
    }

    Log::Info("deserializing file : {}", file);
    std::string problem;
    auto container = FromJson<LayersJsonContainer>(*text, &problem);
    if (!container) Log::Error("{}: {}", file, problem);
    return container;
}

LayersJsonContainer LayersJsonGenerator::SerializeDataToJson(std::string_view /*fileName*/) {
    const std::string folder = BelowDataFolder(kPath);
    Log::Info("saving data to: {}", folder);
    // Missing parent folders are made as well, and a folder that already exists is no error.
    std::filesystem::create_directories(folder);
    return {};
}

void LayersJsonGenerator::SetCollisionMatrixFromConstants(const LayersJsonContainer& container) {
    std::vector<LayerMask> masks;
    // The cast keeps the low 32 bits, so -1 becomes 0xFFFFFFFF, the same mask as 4294967295. A
    // value of 5 has bits 0 and 2 set, and so names layers 0 and 2.
    for (const std::int64_t bits : container.LayerCollisionMasks) masks.push_back({static_cast<uint32_t>(bits)});
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(masks);
}
