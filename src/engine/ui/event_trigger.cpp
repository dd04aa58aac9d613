/*
 * Publishes the events of both triggers under names that data can bind to. The listener methods in
 * the classes invoke them directly: those of EventTrigger carry no argument, while those of
 * DragTrigger pass the pointer's position, so handlers for the two differ in signature.
 */
#include "engine/ui/event_trigger.h"

namespace Engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Base<Component>();
    type.Field("onPointerDown", &EventTrigger::onPointerDown);
    type.Field("onPointerUp", &EventTrigger::onPointerUp);
    type.Field("onClick", &EventTrigger::onClick);
    type.Field("onPointerEnter", &EventTrigger::onPointerEnter);
    type.Field("onPointerExit", &EventTrigger::onPointerExit);
    type.Field("onSelect", &EventTrigger::onSelect);
    type.Field("onDeselect", &EventTrigger::onDeselect);
}
ENGINE_REGISTER(EventTrigger);

void DragTrigger::Describe(Type<DragTrigger>& type) {
    type.Base<Component>();
    type.Field("onBeginDrag", &DragTrigger::onBeginDrag);
    type.Field("onDrag", &DragTrigger::onDrag);
    type.Field("onEndDrag", &DragTrigger::onEndDrag);
}
ENGINE_REGISTER(DragTrigger);

}  // namespace Engine
