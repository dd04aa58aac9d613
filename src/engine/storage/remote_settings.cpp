/*
 * Serves remote values from the app's own settings, and answers a requested refresh with a success
 * event at the next Deliver step.
 */
#include "engine/storage/remote_settings.h"

#include "engine/core/runtime.h"
#include "engine/core/service.h"

namespace Engine::RemoteSettings {
namespace {

constexpr int kStatusOk = 200;

struct Refresher : Service {
    Refresher() { Subscribe(Phase::Deliver); }

    void Step(Phase) override {
        // Cleared before the event, so several requests before a step complete once, and a handler
        // that asks again is answered at a later step.
        if (!std::exchange(requested, false)) return;
        updated = true;
        completed.Invoke(true, false, kStatusOk);
    }

    bool requested = false;
    bool updated = false;
    Event<bool, bool, int> completed;
};

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    return Settings::Get("remote." + std::string(key), fallback);
}

bool WasUpdated() { return Service::Get<Refresher>().updated; }
void Refresh() { Service::Get<Refresher>().requested = true; }
Event<bool, bool, int>& RefreshCompleted() { return Service::Get<Refresher>().completed; }

}  // namespace Engine::RemoteSettings
