/*
 * Binds the fields of the character and selection assets to the names under which data refers to
 * them. The C++ members can be renamed freely, but a changed string no longer matches data written
 * with the old one.
 */
#include "worlds/sirenford/world_manager/selection_data.h"

using namespace Engine;

namespace Sirenford {

void CharacterData::Describe(Type<CharacterData>& type) {
    type.Field("characterName", &CharacterData::characterName);
    type.Field("templatePath", &CharacterData::templatePath);
    type.Field("eventBlocksAmount", &CharacterData::eventBlocksAmount);
    type.Field("eventBlocksAltAmount", &CharacterData::eventBlocksAltAmount);
    type.Field("listOfRoadOrderIds", &CharacterData::listOfRoadOrderIds);
}

void SelectionData::Describe(Type<SelectionData>& type) {
    type.Field("_mapData", &SelectionData::_mapData);
    type.Field("_characterData", &SelectionData::_characterData);
    type.Field("NPCPath", &SelectionData::NPCPath);
}

ENGINE_REGISTER(CharacterData);
ENGINE_REGISTER(SelectionData);

}  // namespace Sirenford
