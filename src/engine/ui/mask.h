#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Shows the object's children only inside its graphic, or inside its rectangle if it has none (which is cheaper).
/// They cannot be touched outside the rectangle.
class Mask : public UiElement {
public:
    static void Describe(Type<Mask>& type);

    bool showGraphic = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
