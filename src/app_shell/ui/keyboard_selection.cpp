// Choosing controls with a keyboard.

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "framework/core/logger.h"

using namespace Engine;

/// Tab moves the selection down, or else to the right; with Control held, up or else to the left.
class TabUIController : public Behaviour {
    void Update() override {
        if (!Input::KeyWentDown(Key::Tab) || !Selection::Current()) return;
        const Ref<Control> selected = Selection::Current()->GetComponent<Control>();
        if (!selected) return;

        const float way = Input::KeyHeld(Key::LeftControl) ? -1 : 1;
        Ref<Control> next = selected->FindNeighbour({0, -way});
        if (!next) next = selected->FindNeighbour({way, 0});
        if (!next) return;
        next->Select();
        QY::Trace("Player", "selected: {}", next->Name());
    }
};
ENGINE_REGISTER(TabUIController);

/// Selects a control, by default that of its own object, whenever it is enabled.
class UISelectOnEnable : public Behaviour {
public:
    static void Describe(Type<UISelectOnEnable>& type) { type.Field("s", &UISelectOnEnable::s); }

    Ref<Control> s;

private:
    void OnEnable() override {
        if (!s) s = GetComponent<Control>();
        s ? s->Select() : SetEnabled(false);
    }
};
ENGINE_REGISTER(UISelectOnEnable);
