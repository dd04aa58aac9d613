#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/input/touch_interfaces.h"

/// Turns a tap on its object's collider into an event.
class LaunchEventOnTapped : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<LaunchEventOnTapped>& type);

    LaunchEventOnTapped() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    bool allowLongTouchPass = true;
    Engine::Event<> Event;
};

/// Turns its object's coming to life into an event, once for each moment that is asked for.
class GameEventTriggerOnInstantiate : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameEventTriggerOnInstantiate>& type);

    bool callOnCreated = false;
    bool callOnStart = false;
    bool callOnEnable = false;
    Engine::Event<> OnInstantiate;

private:
    void Wake() override { RaiseIf(callOnCreated); }
    void OnEnable() override { RaiseIf(callOnEnable); }
    void Start() override { RaiseIf(callOnStart); }
    void RaiseIf(bool wanted) const;
};

/// Beside a scroll view, it tells when the finger lets go.
class OnScrollRectEndDragListener : public Engine::Behaviour, public Engine::IDragListener {
public:
    void OnEndDrag(const Engine::PointerEvent& event) override { OnEndDragCallback(event); }

    Engine::Callback<const Engine::PointerEvent&> OnEndDragCallback;
};
