#pragma once

// Components that do nothing in the running app. Data may still hold them.

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/grid_layout.h"

class TestCompression : public Engine::Behaviour {};
class SVGDebugMesh : public Engine::Behaviour {};
class UpdateComponentOnChange : public Engine::Behaviour {};

/// Notes that one grid is meant to have the settings of another.
class UpdateGridLayoutGroupOnChange : public UpdateComponentOnChange {
public:
    static void Describe(Engine::Type<UpdateGridLayoutGroupOnChange>& type);

    Engine::Ref<Engine::GridLayout> source, destination;
};

/// Marks where a banner would go. The app shows none.
class BannerGenerator233Playground : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BannerGenerator233Playground>& type);

    void HideBanner(const std::string& /*sceneName*/) {}

    std::string placementId = "banner";
    Engine::RectPoint bannerPosition{{0.5f, 0}};
};

/// A tracker that drops whatever it is given.
class FakeGoogleAnalytics : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<FakeGoogleAnalytics>& type);

    void StartSession() {}
    void LogEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                  std::int64_t /*value*/) {}
    void LogScreen(const std::string& /*name*/) {}
    void LogException(const std::string& /*exception*/, bool /*isFatal*/) {}

    std::string bundleVersion;
};
