/*
 * Gives the app shell tests a running app that talks to a local content server, plus a fake hub
 * for the shell to call. The constructor puts the packed folder on the server, and Start passes
 * the server's address to the app, so single files can be replaced before Start is called. Start
 * and Restart both end by waiting for the workshop and adding a new hub, so requests noted before
 * a restart are not found in the new one.
 */
#pragma once

#include <gmock/gmock.h>

#include "app_shell/ui/ui_manager.h"
#include "app_shell/ui/world_directory.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/test_server.h"

/// Stands in for the hub, and notes what it is asked to do.
class RecordingHub : public Engine::Behaviour, public QY::Interfaces::IWorldDirectory {
public:
    std::vector<World> Worlds() const override { return {{"Tanzor", "Tanzor_Menu"}, {"Dunmarrow", "Dunmarrow_Game"}}; }
    // Notes the request before answering, so a refused start is recorded too: PlayWorld(1) adds
    // "play Dunmarrow_Game". The index is not checked and must be 0 or 1.
    bool PlayWorld(int index) override {
        requests.push_back("play " + Worlds()[index].AppBundleName);
        return startsWorlds;
    }
    void GoToPlanetCell(const std::string& appBundleName) override { requests.push_back("scroll " + appBundleName); }

    bool startsWorlds = true;
    std::vector<std::string> requests;
};

/// The app on the shell's workshop scene, with the packed server folder behind a loopback server.
class ShellTest : public AppTest {
protected:
    ShellTest() { server.ServeFolder(ServerFolder()); }

    void Start(const std::string& moreOptions = {}) {
        // A failed ASSERT_TRUE returns from Start alone: the wait is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(Play(fmt::format("options --scene ShellWorkshop --managers --set content_server={} {}",
                                     server.Url(), moreOptions)));
        AwaitWorkshop();
    }

    void Restart() {
        ASSERT_TRUE(Play("restart"));
        AwaitWorkshop();
    }

    void Serve(const std::string& name, std::string body) {
        server.Serve("/kestrova-bundles-v2/" + name, {std::move(body)});
    }
    void ServeFixture(const std::string& name) {
        Serve(name, Engine::ReadFile(FixturesFolder() / "announcements/server" / name).value());
    }
    static std::string Picture() {
        return Engine::ReadFile(ServerFolder() / "kestrova-bundles-v2/News-Thumbnails/news_tanzor.png").value();
    }

    std::string DataFile(const std::string& name) {
        // Gives "none" for a file that cannot be read, so a test can compare the result without
        // unwrapping it.
        return Engine::ReadFile(DataFolder() / "Data" / name).value_or("none");
    }
    static PopupPanelTools& Popups() { return *QY::UIManager::PopupTools(); }
    // The counter is captured by reference, so it must outlive the last call the app may make.
    static Engine::Callback<> Counting(int& count) {
        return {Engine::Lifetime::OfRuntime(), [&count] { ++count; }};
    }

    static constexpr char kPassGate[] = "include app_shell/pass_gate.inc";

    Testing::TestServer server;
    Engine::Ref<RecordingHub> hub;

private:
    void AwaitWorkshop() {
        ASSERT_TRUE(Play("include app_shell/await_workshop.inc"));
        hub = Engine::SceneObject::Create("Hub")->AddComponent<RecordingHub>();
    }
};
