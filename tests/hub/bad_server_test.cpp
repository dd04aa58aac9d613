// Each kind of file that the content server gives, answered badly: the hub opens, the child sees what the failure
// means, and a world that was downloaded before still plays. KESTROVA_EVERY_FAULT=1 tries every fault on every kind;
// otherwise each kind meets one fault, and each fault a few kinds. The video service is tried in
// tests/worlds/quelvo/video_service_test.cpp.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/storage/files.h"
#include "hub/loading/game_loader_kv.h"
#include "support/app_test.h"
#include "support/test_server.h"

using Testing::Gzipped;
using Testing::Reply;

namespace {

/// Drip sends a byte now and then, never stalling, for longer than a small file's patience; CutGzip is compressed and
/// announces half its length.
enum class Fault { Refuse, Stall, Error, CutShort, LoginPage, Drip, CutGzip };
constexpr Fault kFaults[] = {Fault::Refuse,    Fault::Stall, Fault::Error,  Fault::CutShort,
                             Fault::LoginPage, Fault::Drip,  Fault::CutGzip};
constexpr const char* kFaultNames[] = {"Refuse", "Stall", "Error", "CutShort", "LoginPage", "Drip", "CutGzip"};
/// Ten seconds at a byte per 100 ms: a three-byte check would otherwise come whole in a third of a second.
constexpr std::size_t kLeastDripBytes = 100;

/// What a child who asks for a world that was never downloaded sees. A bundle that drips is still coming.
enum class Seen { World, Nothing, ErrorPopup, NoInternetPopup, StillWaiting };

struct Kind {
    const char* name;
    bool (*isOf)(std::string_view path);
    Seen (*seen)(Fault fault);
};

bool InWorldFolder(std::string_view path, std::string_view ending) {
    return path.find("/Android/") != path.npos && path.ends_with(ending);
}

Seen AWorld(Fault) { return Seen::World; }

const Kind kKinds[] = {
    {"Hash", [](std::string_view path) { return InWorldFolder(path, ".hash"); }, AWorld},
    // With its hash, the catalogue is known to be there: a bad one is not found, and nothing opens.
    {"Catalogue", [](std::string_view path) { return InWorldFolder(path, ".json"); },
     [](Fault) { return Seen::Nothing; }},
    {"Bundle", [](std::string_view path) { return InWorldFolder(path, ".bundle"); },
     [](Fault fault) { return fault == Fault::Drip ? Seen::StillWaiting : Seen::ErrorPopup; }},
    // Before a download only a whole answer without an error is a sign of life: a body cut in its compression is not.
    {"Check", [](std::string_view path) { return path.ends_with("/check.txt"); },
     [](Fault fault) { return fault == Fault::LoginPage ? Seen::World : Seen::NoInternetPopup; }},
    {"Planets", [](std::string_view path) { return path.ends_with("/planets.txt"); }, AWorld},
    {"News", [](std::string_view path) { return path.find("/news_") != path.npos; }, AWorld},
    {"Popups", [](std::string_view path) { return path.ends_with("/popups.json"); }, AWorld},
    {"Thumbnails", [](std::string_view path) { return path.find("/News-Thumbnails/") != path.npos; }, AWorld},
};

struct Case {
    const Kind* kind;
    Fault fault;
};

std::vector<Case> Cases() {
    const bool everyFault = std::getenv("KESTROVA_EVERY_FAULT") != nullptr;
    std::vector<Case> cases;
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        for (size_t f = 0; f < std::size(kFaults); ++f) {
            if (everyFault || f == k % std::size(kFaults)) cases.push_back({&kKinds[k], kFaults[f]});
        }
    }
    return cases;
}

Reply BadReply(Fault fault, std::string body, std::string refusingUrl) {
    switch (fault) {
        case Fault::Refuse:
            return {.redirectTo = std::move(refusingUrl)};
        case Fault::Stall:
            return {.body = std::move(body), .fault = Reply::Fault::Stall};
        case Fault::Error:
            return {.body = "Sorry, something went wrong", .status = 500};
        case Fault::CutShort:
            return {.body = std::move(body), .fault = Reply::Fault::CutShort};
        case Fault::LoginPage:
            return {.body = "<html><form>Please log in</form></html>"};
        case Fault::Drip:
            // Padded, as the content of the check is never read, and any other drip past its patience is dropped.
            body.resize(std::max(body.size(), kLeastDripBytes), ' ');
            return {.body = std::move(body), .fault = Reply::Fault::Drip};
        case Fault::CutGzip:
            return {.body = Gzipped(body), .fault = Reply::Fault::ShortLength, .contentEncoding = "gzip"};
    }
    return {};
}

class BadServer : public AppTest, public testing::WithParamInterface<Case> {
protected:
    BadServer() {
        server.ServeFolder(ServerFolder());
        refusing.Stop();
    }

    /// Answers so every request for a file of the kind, from now on.
    void Misbehave() {
        const auto [kind, fault] = GetParam();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ServerFolder())) {
            const std::string path = "/" + entry.path().lexically_relative(ServerFolder()).string();
            if (!entry.is_regular_file() || !kind->isOf(path)) continue;
            server.Serve(path, BadReply(fault, *Engine::ReadFile(entry.path()), refusing.Url(path)));
        }
    }

    static Seen WhatIsSeen() {
        if (KV::GameLoaderKV::Instance() && KV::GameLoaderKV::Instance()->IsBusy()) return Seen::StillWaiting;
        if (QY::UIManager::IsAnyMenuOpened()) {
            return QY::UIManager::PopupTools()->IsNoInternetPanelOpen() ? Seen::NoInternetPopup : Seen::ErrorPopup;
        }
        return KV::GameLoaderKV::Instance() ? Seen::Nothing : Seen::World;
    }

    Testing::TestServer server, refusing;
};

TEST_P(BadServer, LeavesTheHubOpenAndTheCachedWorldPlaying) {
    const auto [kind, fault] = GetParam();
    ASSERT_TRUE(Play(fmt::format("options --set content_server={}\n include open/tanzor.play", server.Url())));
    Misbehave();
    // What went wrong is logged as it should be; the play-throughs fail on a crash, a missing reference or a lost way.
    ASSERT_TRUE(Play("allow \"\" any\n restart\n include open/hub.play"));
    ASSERT_TRUE(Play("tap TanzorIcon\n wait 0.5\n tap Play\n until scene Tanzor_Selection_Menu"));

    // Without --real-time the player waits out every request between two frames: a download that is still coming
    // can only be seen on the clock.
    const bool stillComing = kind->seen(fault) == Seen::StillWaiting;
    ASSERT_TRUE(
        Play(fmt::format("restart{}\n include open/hub.play\n tap ScrivelIcon\n wait 0.5\n tap Play\n wait 8\n"
                         "shot bad_server_{}_{}",
                         stillComing ? " --real-time" : "", kind->name, kFaultNames[static_cast<int>(fault)])));
    EXPECT_EQ(WhatIsSeen(), kind->seen(fault));
    if (kind->seen(fault) == Seen::World) {
        EXPECT_TRUE(Play("until scene Scrivel_Main_Menu 20"));
    } else if (stillComing) {
        // The progress goes on until a parent gives up with the cross, which comes after a while.
        EXPECT_TRUE(
            Play("expect visible Progress\n until field Cancel Transform.scale.x > 0.99 15\n tap Cancel\n wait 1\n"
                 "expect gone Waiting\n expect gone WaitingMinigame\n expect not scene Scrivel_Main_Menu"));
        EXPECT_FALSE(KV::GameLoaderKV::Instance()->IsBusy());
    } else if (KV::GameLoaderKV::Instance()) {
        EXPECT_FALSE(KV::GameLoaderKV::Instance()->IsBusy());
        EXPECT_TRUE(Play("expect gone Waiting\n expect gone WaitingMinigame"));
    }
}

INSTANTIATE_TEST_SUITE_P(Hub, BadServer, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}{}", info.param.kind->name, kFaultNames[static_cast<int>(info.param.fault)]);
});

}  // namespace
