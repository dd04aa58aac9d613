/*
 * Drives cached image downloads and the two online checks against a local test server, and
 * compares the outcome with the number of requests the server received. The fixture puts the
 * server's address into the settings and restarts before it starts the data manager. Request then
 * makes one download and steps the engine until a callback has reported, so a test reads the
 * outcome like a plain return value.
 */
#include "framework/content/www_utility.h"

#include "engine/storage/files.h"
#include "framework/content/network_monitor.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using namespace Engine;
using namespace QY::Functions::WWWUtility;

namespace {

class Downloads : public EngineTest {
protected:
    // The address must be in the settings before Restart, so that the restarted engine runs with
    // it and the content URLs lead to the test server.
    Downloads() {
        options.settings["content_server"] = server.Url();
        Restart();
        QY::DataManager::Init();
    }

    /// The path of the file, below the data folder, or "error".
    std::string Request(const std::string& name) {
        std::string outcome;
        const Lifetime owner = Lifetime::OfRuntime();
        const size_t prefix = QY::Constants::LocalUrls::PersistentDataPath().size();
        RequestFileAndDownloadIfNotInLocal(
            {.url = server.Url("/pic.png"),
             .filename = name,
             .folderName = "News",
             .extension = "png",
             .onSucceed = {owner, [&](const std::string& path, const FileRequest&) { outcome = path.substr(prefix); }},
             .onError = {owner, [&] { outcome = "error"; }}});
        // Both callbacks write to a local by reference, so they have to run within these steps. If
        // neither has, the result is empty, which matches neither a path nor "error".
        Step(10);
        return outcome;
    }

    static Routine Check(bool* online) { *online = co_await GetIsOnlineAsync(false); }

    Testing::TestServer server;
};

TEST_F(Downloads, AFileIsFetchedOnceAndAgainWhenItsCopyIsDamaged) {
    server.Serve("/pic.png", {.body = Pixels::Filled(4, 4, Colors::kRed).EncodePng()});
    EXPECT_EQ(Request("my pic"), "News/my_pic.png");
    EXPECT_EQ(Request("my pic"), "News/my_pic.png");
    // The second call was answered from the stored copy. The space in the name has become an
    // underscore in both.
    EXPECT_EQ(server.Requests().size(), 1u);

    // This text is no PNG, so the stored copy has to be noticed as damaged and fetched again,
    // which raises the count to two and logs one error.
    WriteFileAtomically(options.dataFolder / "Data/News/my_pic.png", "cut sho");
    EXPECT_EQ(Request("my pic"), "News/my_pic.png");
    EXPECT_EQ(server.Requests().size(), 2u);
    ExpectErrors({"ERROL: "});
}

TEST_F(Downloads, ANameThatLeadsOutOfItsFolderIsRefused) {
    // The refusal comes before any request is sent. Even "a/b" is refused, although it would stay
    // below the folder.
    for (const char* name : {"../x", "a/b", ".."}) EXPECT_EQ(Request(name), "error") << name;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Downloads, AnErrorStatusIsOnlineOnlyForTheCallbackForm) {
    // Each flag starts as the opposite of what is expected, so a check that reports nothing fails
    // the test too. Nothing is served here, so the server can only answer with an error status.
    bool callbackForm = false, awaitableForm = true;
    GetOnlineConnection(false, {Lifetime::OfRuntime(), [&] { callbackForm = true; }});
    StartTask(Lifetime::OfRuntime(), Check(&awaitableForm));
    Step(5);
    EXPECT_TRUE(callbackForm);
    EXPECT_FALSE(awaitableForm);
}

TEST_F(Downloads, TheMonitorFollowsTheServer) {
    using namespace QY::Modular;
    server.Serve("/kestrova-bundles-v2/check.txt", {.body = std::string(2048, 'x')});
    const auto monitor = SceneObject::Create("Monitor")->AddComponent<QY::NetworkMonitor>([](QY::NetworkMonitor& m) {
        m.url = QY::Constants::RemoteUrls::kCheckIfInternetLink();
        m.onBandwidthComputed = MakeAsset<GameEvent>();
        m.isInternetConnectionAvailable = MakeAsset<BoolVariable>();
        m.bandwidthCapacity = MakeAsset<FloatVariable>();
        m.downloadTimeTest = MakeAsset<FloatVariable>();
    });
    Step(5);
    EXPECT_TRUE(monitor->isInternetConnectionAvailable->IsTrue());
    // Capacity is size over time, so the product gives the size back however long the download
    // took: 2048 / 1024 = 2.
    EXPECT_FLOAT_EQ(monitor->bandwidthCapacity->value() * monitor->downloadTimeTest->value(), 2);
    server.Stop();
    Wait(1.5f);
    EXPECT_TRUE(monitor->isInternetConnectionAvailable->IsFalse());
}

}  // namespace
