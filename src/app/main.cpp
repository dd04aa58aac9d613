#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <optional>
#include <random>

#include "app/launch.h"
#include "app/settings_file.h"
#include "engine/audio/device_ahead.h"
#include "engine/core/first_picture.h"
#include "engine/host/driver_preload.h"
#include "engine/host/libraries_ahead.h"
#include "engine/host/main_loop.h"
#include "engine/host/rasteriser_threads.h"
#include "engine/host/start_pages.h"
#include "engine/host/start_trace.h"
#include "engine/host/window.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"

namespace {

constexpr int kBadArguments = 2;
/// In the data folder: the graphics driver's libraries, loaded from the start of the next launch.
constexpr char kDriverNote[] = "graphics_driver.txt";
/// In the data folder: the pages of files that the first picture needed, read ahead from the start of the next launch.
constexpr char kStartPagesNote[] = "start_pages.txt";

struct Arguments {
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string dataFolder;
    std::string settingsFile;
    std::vector<std::string> assignments;
};

void Declare(CLI::App& parser, Arguments& arguments) {
    parser.add_option("--size", arguments.size, "The window's size")->type_name("WxH")->capture_default_str();
    parser.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
    parser
        .add_option("--data", arguments.dataFolder, "Where progress and downloads are kept (~/.local/share/kestrova)")
        ->type_name("DIR");
    parser.add_option("--settings", arguments.settingsFile, "KEY=VALUE lines (~/.config/kestrova/settings.conf)")
        ->type_name("FILE");
    parser.add_option("--set", arguments.assignments, "One setting, over the file's; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

App::SettingsMap GatherSettings(const Arguments& arguments) {
    App::SettingsMap settings;
    if (arguments.settingsFile.empty()) {
        App::ReadUserSettingsFile(settings);
    } else {
        App::ReadSettingsFile(arguments.settingsFile, settings);
    }
    App::ReadSecretsFromEnvironment(settings);
    for (const std::string& assignment : arguments.assignments) App::ApplyAssignment(assignment, settings);
    return settings;
}

void Run(const Arguments& arguments) {
    using namespace Engine;
    StartTrace::Mark("arguments read");
    // The environment that the app sets for its libraries is set before any thread starts.
    Window::LeaveOutTypedText();
    LimitRasteriserThreads();
    FirstPicture::HoldBackWork();

    const PixelSize size = App::ParseSize(arguments.size);
    const std::filesystem::path dataFolder =
        App::PrepareDataFolder(arguments.dataFolder.empty() ? DefaultDataFolder().string() : arguments.dataFolder);
    const StartPages pages(dataFolder / kStartPagesNote);
    const LibrariesAhead libraries;
    RuntimeOptions options{
        .settings = GatherSettings(arguments), .seed = std::random_device()(), .offScreen = false, .drawn = true};
    options.contentFolder = App::FindContentFolder();
    options.dataFolder = dataFolder;

    StartTrace::Mark("settings read");
    // The splash's jingle starts with its first frame: the sound library is opened here, and its device while the
    // window opens.
    std::optional<SoundDeviceAhead> sound;
    if (options.settings["audio"] != "off") sound.emplace();
    DriverPreload driver(options.dataFolder / kDriverNote);
    // The managers' scene is read while the graphics driver loads: it draws nothing before the first frame.
    Window window(App::kTitle, size, arguments.fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed,
                  Window::Opening::Behind);
    if (sound) sound->Begin();
    Runtime runtime(std::move(options));
    Screen::SetSize(size.width, size.height);
    App::OpenFirstScene();
    StartTrace::Mark("managers' scene made");
    window.Attach();
    driver.NoteWhatCameIn();
    RunMainLoop(window, runtime);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Kestrova: a carousel of little worlds, for children of two to six.", "kestrova");
    Arguments arguments;
    Declare(parser, arguments);
    try {
        parser.parse(argc, argv);
        Run(arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "kestrova: {} (see --help)\n", error.what());
        return kBadArguments;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrova: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
