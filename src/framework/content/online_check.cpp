/*
 * Asks the connectivity address whether the device is online, shares the answer through
 * DataManager and tells the caller by callback or return value. GetOnlineConnection starts
 * GetIfIsOnline as a routine, and CheckInternetConnectivity repeats that same check until it
 * succeeds. GetIsOnlineAsync sends its own request, because it judges the answer differently.
 */
#include "framework/content/www_utility.h"
#include "framework/core/app_shell_link.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/core/debug_manager.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace QY::Functions::WWWUtility {
namespace {

constexpr float kConnectivityPollSeconds = 2;

struct ConnectivityWait {
    bool m_isCheckingInternetConnectivity = false;
};

void TraceStep(std::string_view logText, std::string_view screenText) {
    if (!DebugManager::logInternet()) return;
    Trace("Network", "{}", logText);
    DebugManager::LogCanvas(screenText);
}

void OpenNoInternetPanel(Action onPanelClose) {
    // Without a shell no panel opens, and onPanelClose is not called.
    if (const auto shell = Interfaces::IAppShell::Find()) shell->OpenNoInternetPanel(std::move(onPanelClose));
}

}  // namespace

void GetOnlineConnection(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet,
                         Action onPanelClose) {
    Trace("Network", "Checking online connection");
    DataManager::Instance()->StartRoutine(GetIfIsOnline(openNoInternetPanel, std::move(callbackIfOnline),
                                                        std::move(callbackIfNoInternet), std::move(onPanelClose)));
}

Routine GetIfIsOnline(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet,
                      Action onPanelClose) {
    // Offline mode counts as online without a request, and neither callback runs.
    if (DataManager::Instance() && DataManager::Instance()->OfflineMode) co_return DataManager::SetIsOnline(true);

    TraceStep("sending", "sending internet request");
    const HttpRequest request = HttpRequest::Get(Constants::RemoteUrls::kCheckIfInternetLink());
    co_await request;
    TraceStep("sent", "finished internet request");

    if (request.Result() != HttpResult::ConnectionError) {
        // The flag is set first, so the callback already finds the device online.
        DataManager::SetIsOnline(true);
        co_return callbackIfOnline();
    }
    Trace("Network", "{}", request.Error());
    DebugManager::LogCanvas(request.Error());
    if (openNoInternetPanel) OpenNoInternetPanel(std::move(onPanelClose));
    callbackIfNoInternet();
    DataManager::SetIsOnline(false);
}

Task<bool> GetIsOnlineAsync(bool openNoInternetPanel) {
    const HttpRequest request = HttpRequest::Get(Constants::RemoteUrls::kCheckIfInternetLink());
    co_await request;
    // Success leaves the shared flag as it was; a failure sets it to false.
    if (request.Succeeded()) co_return true;
    Trace("Network", "www network error: {}", request.Error());
    DataManager::SetIsOnline(false);
    if (openNoInternetPanel) OpenNoInternetPanel({});
    co_return false;
}

Routine CheckInternetConnectivity(Action onSuccess) {
    bool& checking = State<ConnectivityWait>().m_isCheckingInternetConnectivity;
    // The exchange tests and claims the shared flag in one step, so a second caller leaves while
    // the first is still waiting.
    if (std::exchange(checking, true)) co_return;
    for (bool online = false; !online;) {
        co_await Seconds(kConnectivityPollSeconds);
        // The lambda may refer to the local variable because this routine stays suspended, with
        // its frame alive, until the check has ended. The panel is off, or it would open again
        // after each failed round.
        co_await GetIfIsOnline(false, {Lifetime::OfRuntime(), [&online] { online = true; }});
    }
    // Cleared before the callback, so that onSuccess can itself start a new wait.
    checking = false;
    onSuccess();
}

}  // namespace QY::Functions::WWWUtility
