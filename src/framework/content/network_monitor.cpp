/*
 * Wake starts two routines that run side by side: one downloads url once and publishes the speed,
 * the other keeps polling the connectivity address. Both publish through shared variables and
 * events, and a variable is written before its event is raised, so listeners read the new value.
 * Wake settles url and the provisional time first, because TestSpeed reads url when it builds its
 * request.
 */
#include "framework/content/network_monitor.h"

#include "engine/core/runtime.h"
#include "engine/net/http_request.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace QY {

void NetworkMonitor::Describe(Type<NetworkMonitor>& type) {
    type.Field("onBandwidthComputed", &NetworkMonitor::onBandwidthComputed).Required();
    type.Field("onInternetDetectionSuccess", &NetworkMonitor::onInternetDetectionSuccess);
    type.Field("onInternetDetectionError", &NetworkMonitor::onInternetDetectionError);
    type.Field("isInternetConnectionAvailable", &NetworkMonitor::isInternetConnectionAvailable);
    type.Field("bandwidthCapacity", &NetworkMonitor::bandwidthCapacity).Required();
    type.Field("downloadTimeTest", &NetworkMonitor::downloadTimeTest).Required();
    type.Field("url", &NetworkMonitor::url);
    type.Field("checkInternetInterval", &NetworkMonitor::checkInternetInterval);
}
ENGINE_REGISTER(NetworkMonitor);

void NetworkMonitor::Wake() {
    const std::string videoService = Settings::Get("video_service");
    if (url.empty() && !videoService.empty()) url = videoService + "/api/v2/apps/1.json";
    downloadTimeTest->SetRuntimeValue(1);
    StartRoutine(TestSpeed());
    StartRoutine(Detect());
}

Routine NetworkMonitor::TestSpeed() {
    const float start = Time::Now();
    HttpRequest request(url);
    // With no url nothing is sent, yet onBandwidthComputed is still raised, a frame later.
    if (url.empty()) {
        co_await NextFrame{};
    } else {
        co_await request.Send();
    }
    // The floor keeps the division below from dividing by zero. As an example, 2,097,152 bytes in
    // 4 seconds give 2048 / 4 = 512.
    const float seconds = std::max(Time::Now() - start, Time::kStep);
    bandwidthCapacity->SetRuntimeValue(
        request.Succeeded() ? static_cast<float>(request.DownloadedBytes()) / 1024 / seconds : 1);
    if (request.Succeeded()) downloadTimeTest->SetRuntimeValue(seconds);
    onBandwidthComputed->Raise();
}

Routine NetworkMonitor::Detect() {
    // The pause sits in the loop's step, so the first check starts at once and later ones count
    // from the previous answer.
    for (const Seconds pause(checkInternetInterval);; co_await pause) {
        const HttpRequest request = HttpRequest::Get(Constants::RemoteUrls::kCheckIfInternetLink());
        co_await request;
        if (request.Status() == 200) Report(true, onInternetDetectionSuccess);
        // Other statuses, such as 404 or 503, report nothing and leave the last known state.
        if (request.Status() == 0) Report(false, onInternetDetectionError);
    }
}

void NetworkMonitor::Report(bool available, const AssetRef<Modular::GameEvent>& event) {
    if (isInternetConnectionAvailable) {
        if (isInternetConnectionAvailable->value() == available) return;
        isInternetConnectionAvailable->SetTrue(available);
    }
    if (event) event->Raise();
}

}  // namespace QY
