/*
 * Lists the fields of an NPC vehicle's entry for the engine's type system, under the same names as
 * the members; a field added to the struct needs a line here too before that description includes
 * it.
 */
#include "worlds/dunmarrow/driving/npc/pnj_dunmarrow.h"

namespace DM {

void PNJ_Dunmarrow::Describe(Engine::Type<PNJ_Dunmarrow>& type) {
    type.Field("carName", &PNJ_Dunmarrow::carName);
    type.Field("carSize", &PNJ_Dunmarrow::carSize);
    type.Field("hasCache", &PNJ_Dunmarrow::hasCache);
    type.Field("carWithRemorque", &PNJ_Dunmarrow::carWithRemorque);
    type.Field("onEnterScreenSound", &PNJ_Dunmarrow::onEnterScreenSound);
    type.Field("onEventActionSound", &PNJ_Dunmarrow::onEventActionSound);
    type.Field("onFinishEventSound", &PNJ_Dunmarrow::onFinishEventSound);
    type.Field("onEndingEnterSound", &PNJ_Dunmarrow::onEndingEnterSound);
    type.Field("onEndingFinishSound", &PNJ_Dunmarrow::onEndingFinishSound);
}

}  // namespace DM
