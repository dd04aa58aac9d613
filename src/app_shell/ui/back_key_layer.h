#pragma once

#include "engine/ui/button.h"

/// Makes a screen that lies over its scene count as an open menu, and lets the back key press its way out.
class BackKeyLayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BackKeyLayer>& type);

    static bool AnyOpen();

    Engine::Ref<Engine::Button> closeButton;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
