#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class ScrollView;
}

namespace DM {

/// For an object that only one of the loaded scenes should bring: `evSystem`, which lies below this one, is switched on
/// unless another scene has already switched on its own.
class ActivateEventSystemIfNone : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ActivateEventSystemIfNone>& type);

    Engine::Ref<Engine::SceneObject> evSystem;

private:
    void Wake() override;
    void Start() override;
};

/// Holds a scroll view still while this control in it is selected.
class UnableRectTransformIfPointerIsOver : public Engine::Behaviour, public Engine::ISelectListener {
public:
    static void Describe(Engine::Type<UnableRectTransformIfPointerIsOver>& type);

    Engine::Ref<Engine::ScrollView> scroller;

private:
    void OnSelect() override { SetScrolling(false); }
    void OnDeselect() override { SetScrolling(true); }
    void SetScrolling(bool scrolling);
};

}  // namespace DM
