/*
 * Fills its slot once, on start, with a random template: directly from `events`, or by loading one
 * address from `eventsFromResources` and letting Fill run as the callback. An empty list leaves
 * the slot empty without a message.
 */
#include "worlds/dunmarrow/driving/scenery/random_event_object.h"

#include "engine/math/random.h"
#include "framework/content/addressables_manager.h"
#include "worlds/dunmarrow/driving/road/block_address.h"

using namespace Engine;

namespace DM {

void RandomEventObject::Describe(Type<RandomEventObject>& type) {
    type.Field("loadFromResources", &RandomEventObject::loadFromResources);
    type.Field("events", &RandomEventObject::events);
    type.Field("eventsFromResources", &RandomEventObject::eventsFromResources);
    type.Check([](const RandomEventObject& self, Checker& checker) {
        // Checks every name, since a single run loads only one of them.
        for (const std::string& name : self.eventsFromResources) CheckAddress(BlockAddress(name), checker);
    });
}
ENGINE_REGISTER(RandomEventObject);

void RandomEventObject::Start() {
    if (!loadFromResources) {
        if (!events.empty()) Fill(Random::Pick(events));
    } else if (!eventsFromResources.empty()) {
        QY::AddressablesManager::LoadTemplateAsync(BlockAddress(Random::Pick(eventsFromResources)),
                                                   {this, &RandomEventObject::Fill});
    }
}

void RandomEventObject::Fill(const AssetRef<Template>& chosen) {
    // An unset entry in `events` also ends here and is only logged.
    if (!chosen) return Log::Info("prefab event is empty or null");
    Transform& slot = GetTransform();
    // The new object becomes a child of the slot, and local scale 1 replaces the template's own
    // root scale, so its size follows the slot.
    Instantiate(chosen, {slot, slot.Position(), slot.Rotation()})->GetTransform().SetLocalScale(1);
}

}  // namespace DM
