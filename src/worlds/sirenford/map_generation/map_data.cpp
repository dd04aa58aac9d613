/*
 * Turns the address patterns of a map into the addresses of its blocks and backdrop, and looks up
 * block kinds in the stored orders. The public getters go through `Filled`, which puts names in
 * place of the markers, and the indexed ones then add a number and the file ending. Nothing is
 * loaded or checked here, so a wrong name only shows when the address is used.
 */
#include "worlds/sirenford/map_generation/map_data.h"

#include <algorithm>

using namespace Engine;

namespace Sirenford {
namespace {

constexpr char kMapMarker[] = "[MAP]";
constexpr char kCharacterMarker[] = "[CHARACTER]";
constexpr char kAlternateMarker[] = "Alt_";
constexpr char kEnding[] = ".prefab";

// The search goes on behind the inserted text, so a replacement that contains the marker itself
// cannot loop for ever.
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view by) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size())) {
        text.replace(at, marker.size(), by);
    }
    return text;
}

}  // namespace

// `at` throws when `blockIndex` lies outside the chosen order, so callers must stay within its
// length.
MapBlock MapBlockArrayListVariable::GetBlockAt(int arrayIndex, int blockIndex) const {
    return GetValue(arrayIndex)->Blocks().at(blockIndex);
}

void MapData::Describe(Type<MapData>& type) {
    type.Field("mapName", &MapData::mapName);
    type.Field("numberOfDifferentRoadBlocks", &MapData::numberOfDifferentRoadBlocks);
    type.Field("roadTemplatesPath", &MapData::roadTemplatesPath);
    type.Field("eventsTemplatesPath", &MapData::eventsTemplatesPath);
    type.Field("startTemplatesPath", &MapData::startTemplatesPath);
    type.Field("endTemplatesPath", &MapData::endTemplatesPath);
    type.Field("parallaxTemplatePath", &MapData::parallaxTemplatePath);
    type.Field("topSkyColor", &MapData::topSkyColor);
    type.Field("bottomSkyColor", &MapData::bottomSkyColor);
    type.Field("bottomGradientColor", &MapData::bottomGradientColor);
}

// Without a character, "[CHARACTER]" is replaced by nothing and simply drops out of the address.
std::string MapData::Filled(const std::string& path, const std::string& character) const {
    return ReplaceAll(ReplaceAll(path, kMapMarker, mapName), kCharacterMarker, character);
}

std::string MapData::GetRoadTemplatesPath() const { return Filled(roadTemplatesPath); }

// Indexes above the number of road blocks fall back to the last one. With the default 8 and a map
// named "Desert", index 12 ends in "Road_Desert_8.prefab".
std::string MapData::GetRoadTemplatePathAtIndex(int index) const {
    return GetRoadTemplatesPath() + std::to_string(std::min(index, numberOfDifferentRoadBlocks)) + kEnding;
}

std::string MapData::GetEventsTemplatesPath(const std::string& character) const {
    return Filled(eventsTemplatesPath, character);
}

// The alternate marker goes between the pattern and the number: a pattern ending in "Event_" gives
// "Event_2.prefab", or "Event_Alt_2.prefab" for the alternate.
std::string MapData::GetEventTemplatePathAtIndex(const std::string& character, int index, bool isAlternate) const {
    return GetEventsTemplatesPath(character) + (isAlternate ? kAlternateMarker : "") + std::to_string(index) + kEnding;
}

std::string MapData::GetStartTemplatePath() const { return Filled(startTemplatesPath); }

std::string MapData::GetEndTemplatesPath(const std::string& character) const {
    return Filled(endTemplatesPath, character);
}

std::string MapData::GetEndTemplatePathAtIndex(const std::string& character, int index) const {
    return GetEndTemplatesPath(character) + std::to_string(index) + kEnding;
}

std::string MapData::GetParallaxTemplatePath() const { return Filled(parallaxTemplatePath); }

ENGINE_REGISTER(MapBlockArrayVariable);
ENGINE_REGISTER(MapBlockArrayListVariable);
ENGINE_REGISTER(MapData);

}  // namespace Sirenford
