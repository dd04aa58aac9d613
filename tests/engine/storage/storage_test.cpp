#include <thread>

#include "engine/storage/analytics.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/remote_settings.h"
#include "engine/storage/sha256.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using StorageTest = EngineTest;

struct Item {
    enum class Size { small, large = 4 };

    static void Describe(Type<Item>& type) {
        type.Field("name", &Item::name);
        type.Field("count", &Item::count);
        type.Field("size", &Item::size);
        type.Field("parts", &Item::parts);
    }

    std::string name = "unnamed";
    int count = 1;
    Size size = Size::small;
    std::vector<Item> parts;
};

TEST_F(StorageTest, JsonRecordsKeepDefaultsAndIgnoreUnknownKeys) {
    const auto item = FromJson<Item>(
        "\xEF\xBB\xBF"
        R"({"size": 4, "extra": [{}], "name": null, "parts": [{"name": "é"}]})");
    ASSERT_TRUE(item);
    EXPECT_EQ(ToJson(*item),
              R"({"name":"unnamed","count":1,"size":4,"parts":[{"name":"\u00e9","count":1,"size":0,"parts":[]}]})");
}

TEST_F(StorageTest, BadJsonIsAProblemAndNoCrash) {
    const std::string cases[] = {"",
                                 "<html>",
                                 "{} {}",
                                 "[]",
                                 R"({"count": "3"})",
                                 R"({"count": 99999999999})",
                                 R"({"parts": 3})",
                                 "{\"name\": \"\xFF\"}",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases) {
        std::string problem;
        EXPECT_FALSE(FromJson<Item>(text, &problem)) << text.substr(0, 30);
        EXPECT_NE(problem, "");
    }
}

TEST_F(StorageTest, SettingsSurviveARestartWithTheirKinds) {
    StoredSettings::SetInt("age", 4);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString("hash", "a\"b\n");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Delete("gone");
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("age"), 4);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("hash"), "a\"b\n");
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(StorageTest, SettingsReachTheDiskWithoutAnExit) {
    StoredSettings::SetInt("age", 4);
    Wait(1);
    const fs::path file = options.dataFolder / "stored_settings.json";
    for (int tries = 0; tries < 1000 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(file), R"({"age":4})");
}

TEST_F(StorageTest, UnreadableSettingsAreSetAsideEachTime) {
    const std::string file = options.dataFolder / "stored_settings.json";
    for (const char* damaged : {"{\"age\": 4", "[]"}) {
        WriteFileAtomically(file, damaged);
        StoredSettings::SetInt("age", 5);
        Restart();
    }
    EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"age\": 4");
    EXPECT_EQ(ReadFile(file + ".unreadable2"), "[]");
    EXPECT_EQ(StoredSettings::GetInt("age"), 5);
}

TEST_F(StorageTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    WriteFileAtomically(options.dataFolder / "taken/inside", "x");
    EXPECT_THROW(WriteFileAtomically(options.dataFolder / "taken", "y"), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
}

TEST_F(StorageTest, WhatAKilledWriteLeftIsRemovedAndNothingElse) {
    const fs::path unfinished = options.dataFolder / "bundles/a/.writing-Xy12ab";
    WriteFileAtomically(unfinished, "half");
    WriteFileAtomically(options.dataFolder / "bundles/a/bundle", "whole");
    WriteFileAtomically(options.dataFolder / ".writing.png", "a picture");
    RemoveUnfinishedWrites(options.dataFolder);
    EXPECT_FALSE(fs::exists(unfinished));
    EXPECT_TRUE(fs::exists(options.dataFolder / "bundles/a/bundle"));
    EXPECT_TRUE(fs::exists(options.dataFolder / ".writing.png"));
    RemoveUnfinishedWrites(options.dataFolder / "nowhere");
}

TEST_F(StorageTest, OnlyPlainNamesPass) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(IsPlainFileName("my pic_2.png"));
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(StorageTest, AnalyticsAreLinesInAFileOfBoundedSize) {
    const fs::path file = options.dataFolder / "analytics.jsonl";
    EXPECT_EQ(Analytics::Send("visit", {{"name", "hub"}, {"time", 1.5f}, {"fatal", false}}), Analytics::SendResult::Ok);
    EXPECT_EQ(Analytics::Send(""), Analytics::SendResult::InvalidData);
    EXPECT_EQ(ReadFile(file),
              R"({"time":"2026-06-15T12:00:00","event":"visit","parameters":{"name":"hub","time":1.5,"fatal":false}})"
              "\n");

    for (int i = 0; i < 200; ++i) Analytics::Send("long", {{"text", std::string(10'000, 'x')}});
    EXPECT_LE(fs::file_size(file) + fs::file_size(options.dataFolder / "analytics.old.jsonl"), 1u << 20);

    fs::remove(file);
    fs::create_symlink("/dev/full", file);
    EXPECT_EQ(Analytics::Send("visit"), Analytics::SendResult::WriteFailed);
}

TEST_F(StorageTest, RemoteSettingsComeFromTheAppsSettings) {
    options.settings["remote.ab_test"] = "b";
    Restart();
    int completions = 0;
    RemoteSettings::RefreshCompleted().Add(Lifetime::OfRuntime(), [&] { ++completions; });
    RemoteSettings::Refresh();
    EXPECT_FALSE(RemoteSettings::WasUpdated());
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RemoteSettings::GetString("ab_test", "none"), "b");
}

}  // namespace
