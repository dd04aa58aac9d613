/*
 * Exercises what the engine keeps on disk and the formats it uses: JSON records, stored settings,
 * whole-file writes and bounded reads, SHA-256, the analytics log and remote settings. Tests share
 * the fixture's options.dataFolder, plant files there by hand or through the engine, and then look
 * at both the returned values and the names left in the folder. Restart stands for closing and
 * reopening the app, so what is read after it must have come through storage.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

#include "engine/storage/analytics.h"
#include "engine/storage/detail/sha256_blocks.h"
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

// A record that uses each kind of field the JSON tests need: text, a number, an enum and a list of
// its own type. Describe links keys to members, and the order of its calls is the order of the
// keys in the output.
struct Item {
    // The gap in the values shows that the number itself is stored, not the position in the list:
    // large is written as 4.
    enum class Size { small, large = 4 };

    static void Describe(Type<Item>& type) {
        type.Field("name", &Item::name);
        type.Field("count", &Item::count);
        type.Field("size", &Item::size);
        type.Field("parts", &Item::parts);
    }

    // These values stay when a key is missing or null, in nested records too.
    std::string name = "unnamed";
    int count = 1;
    Size size = Size::small;
    std::vector<Item> parts;
};

TEST_F(StorageTest, JsonRecordsKeepDefaultsAndIgnoreUnknownKeys) {
    // The text opens with a UTF-8 byte order mark, which has to be skipped. The null leaves the
    // name at its default, the unknown key is passed over with all it holds, and the é comes back
    // out as an escape.
    const auto item = FromJson<Item>(
        "\xEF\xBB\xBF"
        R"({"size": 4, "extra": [{}], "name": null, "parts": [{"name": "é"}]})");
    ASSERT_TRUE(item);
    EXPECT_EQ(ToJson(*item),
              R"({"name":"unnamed","count":1,"size":4,"parts":[{"name":"\u00e9","count":1,"size":0,"parts":[]}]})");
}

TEST_F(StorageTest, BadJsonIsAProblemAndNoCrash) {
    // In turn: nothing, no JSON, two values in a row, a list for a record, text for a number, a
    // number too large for an int, a number for a list, bytes that are not UTF-8, and nesting so
    // deep that unlimited recursion would run out of stack.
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
        // A fresh string each time, so a message from an earlier case cannot stand in for a
        // missing one.
        std::string problem;
        EXPECT_FALSE(FromJson<Item>(text, &problem)) << text.substr(0, 30);
        EXPECT_NE(problem, "");
    }
}

TEST_F(StorageTest, SettingsSurviveARestartWithTheirKinds) {
    StoredSettings::SetInt("age", 4);
    // A whole number is chosen on purpose: written as a bare 1 it could come back as an int. It
    // must stay a float, for which GetInt gives the fallback of -1.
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
    // The file may appear a little later in real time, so this polls for up to about ten seconds.
    // It is read as soon as it exists, so it must appear complete.
    for (int tries = 0; tries < 1000 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(file), R"({"age":4})");
}

TEST_F(StorageTest, UnreadableSettingsAreSetAsideEachTime) {
    const std::string file = options.dataFolder / "stored_settings.json";
    // Too large to be settings, though it would parse: it is set aside unread.
    const std::string huge = std::string(kSmallFileBytes, ' ') + "{}";
    for (const std::string& damaged : {std::string("{\"age\": 4"), std::string("[]"), huge}) {
        WriteFileAtomically(file, damaged);
        StoredSettings::SetInt("age", 5);
        Restart();
    }
    // Each damaged file gets a name of its own, so a later one never overwrites what was kept of
    // an earlier one.
    EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"age\": 4");
    EXPECT_EQ(ReadFile(file + ".unreadable2"), "[]");
    EXPECT_EQ(fs::file_size(file + ".unreadable3"), huge.size());
    // Losing the old file does not stop new values from being saved: the last 5 was set after
    // damage and read after a restart.
    EXPECT_EQ(StoredSettings::GetInt("age"), 5);
}

TEST_F(StorageTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    // Writing a file inside it creates the folder "taken", which a file of that name then cannot
    // replace.
    WriteFileAtomically(options.dataFolder / "taken/inside", "x");
    EXPECT_THROW(WriteFileAtomically(options.dataFolder / "taken", "y"), std::system_error);
    // The one entry is the folder itself; a temporary file left by the failed write would make
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
}

TEST_F(StorageTest, WhatAKilledWriteLeftIsRemovedAndNothingElse) {
    const fs::path unfinished = options.dataFolder / "bundles/a/.writing-Xy12ab";
    WriteFileAtomically(unfinished, "half");
    WriteFileAtomically(options.dataFolder / "bundles/a/bundle", "whole");
    // Begins like an unfinished write but lacks the dash and the suffix, so it has to stay.
    WriteFileAtomically(options.dataFolder / ".writing.png", "a picture");
    RemoveUnfinishedWrites(options.dataFolder);
    EXPECT_FALSE(fs::exists(unfinished));
    EXPECT_TRUE(fs::exists(options.dataFolder / "bundles/a/bundle"));
    EXPECT_TRUE(fs::exists(options.dataFolder / ".writing.png"));
    // A folder that does not exist is no error.
    RemoveUnfinishedWrites(options.dataFolder / "nowhere");
}

// Whatever stands in the data folder may have been put there by someone else: a reader takes only a regular file
// within its kind's cap, and never waits on a pipe.
TEST_F(StorageTest, OnlyRegularFilesWithinTheirCapAreRead) {
    const fs::path folder = options.dataFolder;
    WriteFileAtomically(folder / "small", "12345");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    fs::create_symlink(folder / "small", folder / "link");
    {
        std::ofstream sparse(folder / "huge");
        // Seeking to one byte before 4 GiB and writing a single byte gives a file of exactly 4
        // GiB, without filling the disk where the file system keeps holes. The block closes the
        // stream before anything is read.
        sparse.seekp((4ull << 30) - 1);
        sparse.put('x');
    }
    // The cap is inclusive: five bytes pass a cap of 5 and are refused at 4.
    EXPECT_EQ(ReadFile(folder / "small", 5), "12345");
    EXPECT_EQ(ReadFile(folder / "link"), "12345");
    EXPECT_EQ(ReadFile(folder / "small", 4), std::nullopt);
    for (const char* name : {"pipe", "folder", "dangling", "huge", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(folder / name), std::nullopt);
        // Something is in the way when the name is taken by what is not a regular file, a dangling
        // link included. A file that is merely too large is not, nor is a name that is free.
        // Comparing with a string_view compares the text, not the pointers.
        EXPECT_EQ(IsInTheWay(folder / name), name != std::string_view("huge") && name != std::string_view("missing"));
    }
    EXPECT_FALSE(IsInTheWay(folder / "link"));
    EXPECT_TRUE(SetAside(folder / "pipe"));
    EXPECT_TRUE(SetAside(folder / "folder"));
    // symlink_status looks at the entry itself. The pipe is renamed, not copied or deleted, so it
    // is still a pipe under its new name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "pipe")));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.unreadable"));
    EXPECT_TRUE(fs::is_directory(folder / "folder.unreadable"));
}

TEST_F(StorageTest, AHashInPiecesIsTheHashOfTheWhole) {
    const std::string text(100'000, 'k');
    Sha256Hasher hasher;
    // 7919 is 123 blocks of 64 bytes and 47 more, so the pieces end inside a block and the hasher
    // has to carry the rest over. The last piece is shorter, as substr stops at the end.
    for (std::size_t at = 0; at < text.size(); at += 7919) hasher.Add(std::string_view(text).substr(at, 7919));
    EXPECT_EQ(hasher.Finish(), Sha256(text));
}

TEST_F(StorageTest, HashesAreTheStandardsOwn) {
    // The standard's examples, and lengths on each side of where the padding needs a block of its own.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqr"
         "stu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'k'), "94abcc11f65698688ffc2858efb9b3d55f20c579abaad82735ae6817887595f4"},
        {std::string(56, 'k'), "493a700b8fd71c2a186c018e1d3a9b1bebbcec358a13daa67e76a788fddc2e07"},
        {std::string(63, 'k'), "d4bacb34b88e17aabe42b5e49c36ab951d4fe19a13c11410eebbc73265e4edfe"},
        {std::string(64, 'k'), "2519b49bcf69feac270ac3c8631539e8caed4c7e6a62c6cc5511228a61780745"},
    };
    // Padding adds one marker byte and eight bytes of length: 55 bytes just fill a block of 64,
    // while 56 need a second one.
    for (const auto& [bytes, hash] : cases) EXPECT_EQ(Sha256(bytes), hash) << bytes.size() << " bytes";
}

TEST_F(StorageTest, TheProcessorsHashInstructionsGiveThePlainArithmeticsState) {
    if (!HasSha256Instructions()) GTEST_SKIP() << "this processor has no hash instructions";
    std::string bytes(64 * 9, '\0');
    // Alone, i * 131 would repeat every 256 bytes, which is every four blocks; i / 7 breaks that
    // up, so a block read twice or out of turn changes the result.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + i / 7);
    const auto* blocks = reinterpret_cast<const uint8_t*>(bytes.data());
    for (const size_t count : {1, 2, 9}) {
        // Both start from the same made-up state, not the standard's. The last word has all its
        // bits set, so adding anything but zero to it has to wrap round.
        Sha256State plain{1, 2, 3, 4, 5, 6, 7, 0xffffffff}, quick = plain;
        Sha256BlocksPlain(plain, blocks, count);
        Sha256BlocksWithInstructions(quick, blocks, count);
        EXPECT_EQ(quick, plain) << count << " blocks";
    }
}

TEST_F(StorageTest, OnlyPlainNamesPass) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(IsPlainFileName("my pic_2.png"));
    // The sv suffix keeps the length, so the name with a zero byte is tested whole; as a C string
    // it would end after the "a" and look plain.
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(StorageTest, AnalyticsAreLinesInAFileOfBoundedSize) {
    const fs::path file = options.dataFolder / "analytics.jsonl";
    EXPECT_EQ(Analytics::Send("visit", {{"name", "hub"}, {"time", 1.5f}, {"fatal", false}}), Analytics::SendResult::Ok);
    // An event without a name is refused and writes nothing, so the file checked next holds one
    // line only.
    EXPECT_EQ(Analytics::Send(""), Analytics::SendResult::InvalidData);
    // Parameters sit in an object of their own, so one called "time" does not clash with the
    // line's own time.
    EXPECT_EQ(ReadFile(file),
              R"({"time":"2026-06-15T12:00:00","event":"visit","parameters":{"name":"hub","time":1.5,"fatal":false}})"
              "\n");

    // About 2,000,000 bytes are sent, well over the 1,048,576 allowed for both files together, so
    // older lines have to be dropped.
    for (int i = 0; i < 200; ++i) Analytics::Send("long", {{"text", std::string(10'000, 'x')}});
    EXPECT_LE(fs::file_size(file) + fs::file_size(options.dataFolder / "analytics.old.jsonl"), 1u << 20);

    // What is not a file is set aside, and a new log begun.
    for (const auto& [name, makeIt] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"a device", [&] { fs::create_symlink("/dev/full", file); }},
             {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
             {"a folder", [&] { fs::create_directory(file); }},
         }) {
        SCOPED_TRACE(name);
        // The regular log from before has to go first, or the link, pipe or folder could not be
        // made under its name.
        fs::remove(file);
        makeIt();
        EXPECT_EQ(Analytics::Send("visit"), Analytics::SendResult::Ok);
        // The status of the entry itself is taken, so a link that led to a regular file would not
        // pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".unreadable")));
        // Clears the name again, so that the next case also finds its file under the plain suffix
        // and not a numbered one.
        fs::remove(file.string() + ".unreadable");
    }
}

TEST_F(StorageTest, RemoteSettingsComeFromTheAppsSettings) {
    // The "remote." prefix marks the entry among the app's settings; it is looked up by the rest
    // of the name.
    options.settings["remote.ab_test"] = "b";
    Restart();
    int completions = 0;
    RemoteSettings::RefreshCompleted().Add(Lifetime::OfRuntime(), [&] { ++completions; });
    RemoteSettings::Refresh();
    // Refresh only makes the request: nothing counts as updated until frames have run, and two
    // frames report completion just once.
    EXPECT_FALSE(RemoteSettings::WasUpdated());
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RemoteSettings::GetString("ab_test", "none"), "b");
}

}  // namespace
