#pragma once

#include "engine/ui/linear_layout.h"

/// Makes its rectangle as high as the active rows of a layout.
class UISetHeightDependingOnActivePanels : public Engine::UiElement {
public:
    static void Describe(Engine::Type<UISetHeightDependingOnActivePanels>& type);

    void UpdateHeight();

    Engine::Ref<Engine::VerticalLayout> verticalGroup;
    float heightOffset = 10;

private:
    void OnEnable() override { UpdateHeight(); }
};
