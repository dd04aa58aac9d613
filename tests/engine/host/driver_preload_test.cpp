/*
 * Runs the preload note through two launches in one process and checks which files count as the
 * system's own. The first launch starts, sees a library opened and writes the note; the second
 * starts with that library already loaded and so has nothing to add. The fixture makes a temporary
 * folder for each test and removes it at the end.
 */
#include "engine/host/driver_preload.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/files.h"

using namespace Engine;

namespace fs = std::filesystem;

namespace {

bool IsLoaded(std::string_view name) {
    return std::ranges::any_of(DriverPreload::LoadedLibraries(),
                               [name](const std::string& path) { return fs::path(path).filename() == name; });
}

class DriverPreloadTest : public testing::Test {
protected:
    DriverPreloadTest() { fs::create_directories(folder); }
    ~DriverPreloadTest() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    const fs::path folder = fs::temp_directory_path() / ("driver_preload_" + std::to_string(getpid()));
};

}  // namespace

TEST_F(DriverPreloadTest, NotesOnlyTheLibrariesThatCameInSinceItsStart) {
    // One of these is found on the system and not yet loaded, as a driver's library would be.
    std::string library;
    for (const char* candidate : {"libbz2.so.1.0", "libtinfo.so.6", "libexpat.so.1", "libpciaccess.so.0"}) {
        if (IsLoaded(candidate)) continue;
        // RTLD_NOLOAD loads nothing and gives a handle only for a library already in the process,
        // which catches one whose file name differs from the candidate's.
        if (void* handle = dlopen(candidate, RTLD_LAZY | RTLD_NOLOAD); handle) continue;
        library = candidate;
        break;
    }
    if (library.empty()) GTEST_SKIP() << "every candidate is loaded already";

    const fs::path note = folder / "driver.txt";
    {
        // Must exist before the dlopen, since only what is loaded after its construction counts as
        // new.
        DriverPreload preload(note);
        ASSERT_TRUE(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)) << library;
        preload.NoteWhatCameIn();
    }
    const std::string noted = ReadFile(note).value_or("");
    EXPECT_NE(noted.find(library), noted.npos) << noted;
    EXPECT_EQ(noted.find("libc.so"), noted.npos) << "was loaded before";

    // A launch that brings in nothing new keeps the note.
    const auto written = fs::last_write_time(note);
    {
        DriverPreload preload(note);
        preload.NoteWhatCameIn();
    }
    EXPECT_EQ(fs::last_write_time(note), written);
}

TEST_F(DriverPreloadTest, TrustsOnlyFilesThatNoOneButTheSystemsOwnerCanChange) {
    EXPECT_TRUE(DriverPreload::OnlyTheSystemCanChange("/bin/sh"));
    EXPECT_FALSE(DriverPreload::OnlyTheSystemCanChange(folder / "missing.so"));
    EXPECT_FALSE(DriverPreload::OnlyTheSystemCanChange("/bin")) << "not a file";

    const fs::path planted = folder / "planted.so";
    std::ofstream(planted) << "not a library";
    // Whoever may write to a folder can replace a file in it, whatever the file's own mode.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    EXPECT_FALSE(DriverPreload::OnlyTheSystemCanChange(planted)) << "its folder is open to all";
}
