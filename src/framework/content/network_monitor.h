#pragma once

#include <string>

#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"

namespace QY {

/// Keeps asking whether the content server can be reached, and measures the download speed once.
class NetworkMonitor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NetworkMonitor>& type);

    Engine::AssetRef<Modular::GameEvent> onBandwidthComputed;
    Engine::AssetRef<Modular::GameEvent> onInternetDetectionSuccess;
    Engine::AssetRef<Modular::GameEvent> onInternetDetectionError;
    /// With it, the two events above are raised only on a change; without, after every check.
    Engine::AssetRef<Modular::BoolVariable> isInternetConnectionAvailable;
    Engine::AssetRef<Modular::FloatVariable> bandwidthCapacity;  ///< KiB a second; 1 after a failed test
    Engine::AssetRef<Modular::FloatVariable> downloadTimeTest;   ///< seconds; 1 until measured
    std::string url;                  ///< what the speed test downloads; by default, the video service's app record
    float checkInternetInterval = 1;  ///< seconds

private:
    void Wake() override;
    Engine::Routine TestSpeed();
    Engine::Routine Detect();
    void Report(bool available, const Engine::AssetRef<Modular::GameEvent>& event);
};

}  // namespace QY
