/*
 * Holds a single screen name in engine-held state, keyed by a file-local type so that other code
 * cannot share the entry.
 */
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"

#include "engine/core/service.h"

namespace DM::CloudAnalytics {
namespace {

struct Screen {
    std::string name;
};

}  // namespace

std::string& currentCloudScreen() { return Engine::State<Screen>().name; }

Engine::Routine SceneManagerCloudInit() { co_await Engine::NextFrame{}; }

}  // namespace DM::CloudAnalytics
