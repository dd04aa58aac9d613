#pragma once

#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/game_manager.h"

namespace Catalogues {

/// Tells the child that the world cannot be played, and takes her back to the hub.
Engine::Routine GiveUpAndGoHome();

/// For a selection scene: makes sure of the catalogue, loading it once more if the world's manager could not.
/// Without one it gives up and goes home, and the result is false.
template <class Data>
Engine::Task<bool> RequireCatalogue() {
    if (!Data::HasInstance()) co_await Data::LoadInstanceCR(Data::kAddress);
    if (Data::HasInstance() && !Data::Instance()->Categories().empty()) co_return true;
    co_await GiveUpAndGoHome();
    co_return false;
}

/// The base of the two worlds' managers, which report their start and end and keep their catalogue loaded.
template <class Self, class Data, QY::Constants::Apps::CurrentAppName App>
class WorldManager : public Singleton<Self>, public QY::Interfaces::IGameManagerApp {
public:
    void UnloadGame() override {
        Data::Release();
        Data::SetInstance(nullptr);
        Report(QY::AppState::none);
    }

    void AddOnGameInitializedActionListener(Engine::Callback<> action) {
        OnAfterGameInitializedAction.Add(std::move(action));
    }

protected:
    void BeginWorld() {
        QY::GameManager::SetLocalApp(App);
        QY::EngineAnalyticsManager::SendEvent_AppStart(App);
    }

private:
    void OnPause(bool paused) override {
        if (paused) Report(QY::AppState::pause);
    }
    void OnQuit() override { Report(QY::AppState::kill); }

    static void Report(QY::AppState state) { QY::EngineAnalyticsManager::SendEvent_AppQuit(App, state); }
};

}  // namespace Catalogues
