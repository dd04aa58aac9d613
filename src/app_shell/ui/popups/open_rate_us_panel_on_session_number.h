#pragma once

#include "engine/scene/behaviour.h"

/// Opens the rate-us popup once, at a chosen launch of the app, and removes itself.
class OpenRateUsPanelOnSessionNumber : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<OpenRateUsPanelOnSessionNumber>& type);

    int numberOfSessionsToShowRateUs = 2;
    float delay = 1;  ///< seconds after the scene has come into view
    bool testOpenAlways = false;

private:
    void Start() override;
    Engine::Task<> OpenWhenSceneShows();
};
