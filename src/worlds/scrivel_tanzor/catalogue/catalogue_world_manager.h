#pragma once

#include "framework/analytics/world_analytics.h"
#include "framework/core/game_manager_app.h"
#include "framework/core/singleton.h"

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
        QY::WorldAnalytics::Left(App);
    }

    void AddOnGameInitializedActionListener(Engine::Callback<> action) {
        OnAfterGameInitializedAction.Add(std::move(action));
    }

protected:
    void BeginWorld() { QY::WorldAnalytics::Opened(App); }

private:
    void OnPause(bool paused) override { QY::WorldAnalytics::Paused(App, paused); }
    void OnQuit() override { QY::WorldAnalytics::Killed(App); }
};

}  // namespace Catalogues
