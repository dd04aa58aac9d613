#pragma once

#include "engine/ui/control.h"

namespace Engine {

/// Raises `onClick` when it is tapped.
///
///     Button: {onClick: {target: Panel, call: SetActive, arg: false}}
class Button : public Control, public IClickListener {
public:
    static void Describe(Type<Button>& type);

    /// As if it were tapped: nothing happens while it is locked or inactive.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> onClick;
};

}  // namespace Engine
