/*
 * Turns taps, lifecycle moments and the end of a drag into events that others can listen to. The
 * components hold no state beyond their settings.
 */
#include "app_shell/widgets/event_relays.h"

using namespace Engine;

void LaunchEventOnTapped::Describe(Type<LaunchEventOnTapped>& type) {
    type.Field("allowTouch", &LaunchEventOnTapped::allowTouch);
    type.Field("allowLongTouchPass", &LaunchEventOnTapped::allowLongTouchPass);
    type.Field("Event", &LaunchEventOnTapped::Event);
}
ENGINE_REGISTER(LaunchEventOnTapped);

// Listeners run before the answer is read, so one that changes allowLongTouchPass affects this
// very tap.
bool LaunchEventOnTapped::OnTapOnObject(Vec3) {
    Event.Invoke();
    return allowLongTouchPass;
}

void GameEventTriggerOnInstantiate::Describe(Type<GameEventTriggerOnInstantiate>& type) {
    using Self = GameEventTriggerOnInstantiate;
    type.Field("callOnCreated", &Self::callOnCreated);
    type.Field("callOnStart", &Self::callOnStart);
    type.Field("callOnEnable", &Self::callOnEnable);
    type.Field("OnInstantiate", &Self::OnInstantiate);
}
ENGINE_REGISTER(GameEventTriggerOnInstantiate);

// The flags are independent: with several set, the event is raised several times.
void GameEventTriggerOnInstantiate::RaiseIf(bool wanted) const {
    if (wanted) OnInstantiate.Invoke();
}

// Has no fields for data to fill, so its callback must be set from code.
ENGINE_REGISTER(OnScrollRectEndDragListener);
