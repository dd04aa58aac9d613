/*
 * Sends the events that follow a world from the click to its success or failure. The click stores
 * the time, and the two later events report the seconds since then, so the click has to be sent
 * first. There is one stored time, and each new click overwrites it.
 */
#include "hub/loading/analytics.h"

#include "framework/analytics/engine_analytics_manager.h"

namespace KV::Analytics {
namespace {

using Manager = QY::EngineAnalyticsManager;

constexpr char kLocalAppClicked[] = "local_app_clicked";
constexpr char kLocalAppLoaded[] = "local_app_loaded";
constexpr char kLocalAppLoadingFailed[] = "local_app_loading_failed";
constexpr char kIsLocal[] = "is_local";
constexpr char kAvailable[] = "available";

struct LastClick {
    double m_startLoadingTime = 0;  ///< real seconds since start-up
};

// A click at 100.0 and an event at 112.5 give 12.5. Before the first click the stored time is 0,
// so the result counts from start-up.
float SecondsSinceClick() { return float(Engine::Time::RealNow() - Engine::State<LastClick>().m_startLoadingTime); }

// Takes the parameters by value, so the A/B test data goes into this event's own copy.
void Send(const char* event, Manager::Parameters parameters) {
    QY::AnalyticsHelper::Helper::AddAbTestData(parameters);
    Manager::SendCustomEvent(event, std::move(parameters));
}

}  // namespace

void SendEvent_LocalAppClicked(const std::string& appName, bool available, bool isLocal) {
    Engine::State<LastClick>().m_startLoadingTime = Engine::Time::RealNow();
    Send(kLocalAppClicked, {{Manager::kAppName, appName}, {kAvailable, available}, {kIsLocal, isLocal}});
}

void SendEvent_LocalAppLoaded(const std::string& appName, bool isLocal) {
    Send(kLocalAppLoaded,
         {{Manager::kAppName, appName}, {kIsLocal, isLocal}, {Manager::kDuration, SecondsSinceClick()}});
}

void SendEvent_LocalAppNotLoaded(const std::string& appName, bool isLocal, const std::string& reason) {
    Send(kLocalAppLoadingFailed, {{Manager::kAppName, appName},
                                  {kIsLocal, isLocal},
                                  {Manager::kDuration, SecondsSinceClick()},
                                  {Manager::kQuitReason, reason}});
}

}  // namespace KV::Analytics
