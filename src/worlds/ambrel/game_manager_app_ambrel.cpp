/*
 * Keeps which symbol the child has picked, and reports the world's opening, pausing, leaving and
 * quitting to the analytics under one app name. A pick arrives either by code, through a static
 * call that may run before the singleton exists, or by index. Both ways write the code and the
 * index together, so the two describe the same row.
 */
#include "worlds/ambrel/game_manager_app_ambrel.h"

#include "engine/core/log.h"
#include "framework/analytics/world_analytics.h"
#include "worlds/ambrel/constants.h"

using namespace Engine;
using QY::Constants::Apps::CurrentAppName;

namespace VBAMBREL {

void AmbrelSymbolInfo::Describe(Type<AmbrelSymbolInfo>& type) {
    type.Field("code", &AmbrelSymbolInfo::code).Required();
    type.Field("index", &AmbrelSymbolInfo::index);
}

void GameManagerAppAmbrel::Describe(Type<GameManagerAppAmbrel>& type) {
    using Self = GameManagerAppAmbrel;
    type.Field("SelectedSymbolCode", &Self::SelectedSymbolCode);
    type.Field("SelectedSymbolIndex", &Self::SelectedSymbolIndex);
    type.Field("Symbols", &Self::Symbols);
    // Selection works by position, so a row's index has to equal its place: the third row must
    // carry index 2.
    type.Check([](const Self& self, Checker& checker) {
        for (size_t i = 0; i < self.Symbols.size(); ++i) {
            if (self.Symbols[i].index != static_cast<int>(i))
                checker.Fail("the symbol " + self.Symbols[i].code + " is not numbered by its place");
        }
    });
}
ENGINE_REGISTER(GameManagerAppAmbrel);

void GameManagerAppAmbrel::InitializeGame() {
    Init();
    QY::WorldAnalytics::Opened(CurrentAppName::Ambrel);
}

void GameManagerAppAmbrel::UnloadGame() { QY::WorldAnalytics::Left(CurrentAppName::Ambrel); }

std::string GameManagerAppAmbrel::GetMainMenuSceneName() const { return Constants::SceneNames::GetTitleMenuString(); }

void GameManagerAppAmbrel::OnPause(bool paused) { QY::WorldAnalytics::Paused(CurrentAppName::Ambrel, paused); }

void GameManagerAppAmbrel::OnQuit() { QY::WorldAnalytics::Killed(CurrentAppName::Ambrel); }

bool GameManagerAppAmbrel::AssignSymbolByCode(const std::string& code) {
    if (!Instance()) {
        // The lambda holds its own copy of the code, since the caller's string may be gone by the
        // time the manager wakes.
        OnInitializedSingleton().Add({Lifetime::OfRuntime(), [code] { Instance()->Assign(code); }});
        return false;
    }
    if (Instance()->Assign(code)) return true;
    Log::Error("No symbol found with this code: {}", code);
    return false;
}

bool GameManagerAppAmbrel::Assign(const std::string& code) {
    bool found = false;
    // The loop runs on after a match, so with the codes A, B, A a pick of A ends at index 2.
    // Without a match the old selection stays.
    for (size_t i = 0; i < Symbols.size(); ++i) {
        if (Symbols[i].code != code) continue;
        SelectedSymbolCode = code;
        SelectedSymbolIndex = static_cast<int>(i);
        found = true;
    }
    return found;
}

void GameManagerAppAmbrel::AssignSymbolByIndex(int index) {
    // With 36 rows, 0 to 35 pass; any other index leaves the selection as it was.
    if (index < 0 || index >= static_cast<int>(Symbols.size())) {
        Log::Error("Could not assign index. Out of range");
        return;
    }
    SelectedSymbolIndex = index;
    SelectedSymbolCode = Symbols[index].code;
}

}  // namespace VBAMBREL
