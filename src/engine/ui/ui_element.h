#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A behaviour on a UI rectangle. In data its object gets a `RectTransform` without naming one.
class UiElement : public Behaviour {
public:
    static void Describe(Type<UiElement>& type) {
        type.Base<Component>();
        type.NeedsTransform<RectTransform>();
    }

    /// Throws if it was added at run time to an object with a plain transform: use `RectTransform::Create`.
    RectTransform& GetRectTransform() const { return *RectTransform::Of(*this); }
    const Rect& LocalRect() const { return GetRectTransform().LocalRect(); }
};

}  // namespace Engine
