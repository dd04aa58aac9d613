#pragma once

#include "engine/ui/control.h"

namespace Engine {

/// A switch that a tap turns on and off.
class Toggle : public Control, public IClickListener {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;

    /// Active while it is on.
    Ref<SceneObject> checkmark;
    /// Raised for every change, also one made by code.
    Event<bool> onValueChanged;

private:
    void Wake() override;

    bool m_on = false;
};

}  // namespace Engine
