// What the data folder holds may be damaged, or put there by someone else: each damage costs only that file, never
// the start, a cached world or much memory.

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "play/temporary_folder.h"
#include "support/app_test.h"

namespace fs = std::filesystem;

namespace {

constexpr char kOpenTanzor[] = "tap TanzorIcon\n wait 0.5\n tap Play\n until scene Tanzor_Selection_Menu";

/// Starts counting the peak below anew.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

long StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size())) / 1024;
    }
    return 0;
}

/// The most memory that the process has held since the last `ResetPeak`, in MiB.
long PeakMiB() { return StatusMiB("VmHWM:"); }

/// What a run took beyond what the process held before it, in MiB: earlier runs leave some behind, under the
/// sanitizers most of all.
long RunMiB(const std::function<void()>& run) {
    ResetPeak();
    const long before = StatusMiB("VmRSS:");
    run();
    return PeakMiB() - before;
}

void MakeHuge(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream sparse(file);
    sparse.seekp((4ull << 30) - 1);
    sparse.put('}');
}

class DamagedData : public AppTest {
protected:
    testing::AssertionResult Start(const std::string& lines) {
        return Play(fmt::format("options --data {}\n allow \"\" any\n {}", folder.Path().string(), lines));
    }

    /// A new run on the folder as the damage left it: the run before is over, so it cannot write over the damage.
    testing::AssertionResult Again(const std::string& lines, const std::function<void()>& damage) {
        Stop();
        damage();
        return Start(lines);
    }

    Play::TemporaryFolder folder;
};

TEST_F(DamagedData, HugeFilesAreNotReadWhole) {
    ASSERT_TRUE(Start("include open/hub.play\n" + std::string(kOpenTanzor)));
    ResetPeak();
    ASSERT_TRUE(Again("include open/hub.play\n" + std::string(kOpenTanzor), [] {}));
    const long before = PeakMiB();
    ResetPeak();
    ASSERT_TRUE(Again("include open/hub.play\n" + std::string(kOpenTanzor), [&] {
        MakeHuge(folder.Path() / "stored_settings.json");
        MakeHuge(folder.Path() / "Catalogues/tanzor.json");
    }));
    EXPECT_LT(PeakMiB(), before + 256) << "each file is 4 GiB";
}

TEST_F(DamagedData, WhatIsNotAFileCostsOnlyThatFile) {
    ASSERT_TRUE(Start("include open/hub.play\n" + std::string(kOpenTanzor)));
    fs::path bundle;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "bundles")) {
        if (entry.path().filename() == "bundle" && entry.path().parent_path().filename().string().starts_with("tanzor"))
            bundle = entry.path();
    }
    ASSERT_FALSE(bundle.empty());
    const struct {
        const char* what;
        std::function<void()> damage;
    } damages[] = {
        {"a pipe for the usage log", [&] { ASSERT_EQ(mkfifo((folder.Path() / "analytics.jsonl").c_str(), 0600), 0); }},
        {"a pipe for a bundle", [&] { ASSERT_EQ(mkfifo(bundle.c_str(), 0600), 0); }},
        {"a folder for a bundle", [&] { fs::create_directories(bundle / "inside"); }},
        {"a dangling link for the settings",
         [&] { fs::create_symlink(folder.Path() / "nowhere", folder.Path() / "stored_settings.json"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // The run before is ended first: its settings are saved in the background and could land over the damage.
        EXPECT_TRUE(Again("include open/hub.play\n" + std::string(kOpenTanzor), [&] {
            for (const fs::path& file :
                 {bundle, folder.Path() / "analytics.jsonl", folder.Path() / "stored_settings.json"}) {
                fs::remove_all(file);
            }
            damage();
        }));
    }
}

// Every file that a play leaves in the data folder, damaged in every way (KESTROVA_EVERY_FAULT=1, as scripts/trials
// does) or in one way each: the next start reaches the carousel, a cached world opens, and memory stays near a normal
// run's.
TEST_F(DamagedData, EachFileDamagedEachWayCostsOnlyThatFile) {
    constexpr long kMostExtraMiB = 50;
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } damages[] = {
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"zeroed",
         [](const fs::path& file) {
             const auto size = fs::file_size(file);
             fs::resize_file(file, 0);
             fs::resize_file(file, size);
         }},
        {"random",
         [](const fs::path& file) {
             std::string bytes(fs::file_size(file), '\0');
             unsigned state = 2463534242u;
             for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"a folder", [](const fs::path& file) { fs::remove(file), fs::create_directory(file); }},
        {"a dangling link",
         [](const fs::path& file) { fs::remove(file), fs::create_symlink(file.string() + ".gone", file); }},
        {"a pipe", [](const fs::path& file) { fs::remove(file), mkfifo(file.c_str(), 0600); }},
        {"huge", [](const fs::path& file) { fs::remove(file), MakeHuge(file); }},
    };
    const bool everyDamage = std::getenv("KESTROVA_EVERY_FAULT") != nullptr;
    const std::string trip = "include open/hub.play\n" + std::string(kOpenTanzor);
    ASSERT_TRUE(Start(trip + "\n home\n tap ScrivelIcon\n wait 0.5\n tap Play\n until scene Scrivel_Main_Menu"));
    Stop();
    const Play::TemporaryFolder sound;
    fs::copy(folder.Path(), sound.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sound.Path())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(sound.Path()));
    }
    ASSERT_GT(files.size(), 5u);
    std::ranges::sort(files);

    long normal = 0;
    const auto measureNormal = [&] {
        normal = std::max(normal, RunMiB([&] {
                              EXPECT_TRUE(Again(trip, [&] {
                                  fs::remove_all(folder.Path());
                                  fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
                              }));
                          }));
    };
    measureNormal();
    measureNormal();
    for (size_t f = 0; f < files.size(); ++f) {
        // The process itself grows a little over a hundred runs, whatever they meet.
        if (everyDamage) measureNormal();
        for (size_t d = 0; d < std::size(damages); ++d) {
            if (!everyDamage && d != f % std::size(damages)) continue;
            SCOPED_TRACE(fmt::format("{} {}", files[f].string(), damages[d].name));
            const long taken = RunMiB([&] {
                EXPECT_TRUE(Again(trip, [&] {
                    fs::remove_all(folder.Path());
                    fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
                    damages[d].damage(folder.Path() / files[f]);
                }));
            });
            EXPECT_LT(taken, normal + kMostExtraMiB);
        }
    }
}

}  // namespace
