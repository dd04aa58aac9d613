/*
 * Runs the app off screen, one frame per `Step`, and gathers a report as it goes. `Start` builds
 * options, window and runtime in that order and takes the first frame; `Stop` reads the last facts
 * out of the runtime and then tears it down. The report and the data folder belong to `AppRun`, so
 * they carry over from one start to the next. `Step` needs an app that has been started.
 */
#include "play/app_run.h"

#include <thread>

#include "app/launch.h"
#include "app/settings_file.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace Play {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// The nearest tests/fixtures above the packed content, which is in a build folder of the project.
fs::path FindFixtureSources(const fs::path& contentFolder) {
    // Climbs one folder at a time: from /p/build/content it tries that folder, then /p/build, then
    // /p. The root has no relative path, which ends the loop, and the current directory serves as
    // the fallback.
    for (fs::path folder = contentFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "tests/fixtures")) return folder / "tests/fixtures";
    }
    return fs::absolute("tests/fixtures");
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that holds the placeholder itself
    // cannot make this loop forever.
    for (size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += value.size()) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string WithFolders(std::string text, const RuntimeOptions& options) {
    ReplaceAll(text, "{fixtures}", FindFixtureSources(options.contentFolder));
    ReplaceAll(text, "{content}", options.contentFolder);
    ReplaceAll(text, "{data}", options.dataFolder);
    return text;
}

}  // namespace

// The members are initialised in the order the class declares them: `m_dataFolder` reads
// `m_options` and `m_temporaryFolder`, so it must stay declared after both.
AppRun::AppRun(Options options)
    : m_options(std::move(options)),
      m_dataFolder(m_options.dataFolder.empty() ? m_temporaryFolder.Path()
                                                : App::PrepareDataFolder(m_options.dataFolder)) {}

RuntimeOptions AppRun::MakeRuntimeOptions() const {
    RuntimeOptions options{.contentFolder = App::FindContentFolder(),
                           .dataFolder = m_dataFolder,
                           .seed = m_options.seed,
                           .drawn = m_options.draw};
    if (!m_options.settingsFile.empty())
        App::ReadSettingsFile(WithFolders(m_options.settingsFile, options), options.settings);
    // Assignments are applied after the settings file, so they have the last word over it. The
    // placeholders are expanded after both and work in either.
    for (const std::string& assignment : m_options.assignments) App::ApplyAssignment(assignment, options.settings);
    for (auto& [key, value] : options.settings) value = WithFolders(value, options);
    // With managers the manager scene opens first, so the wanted scene can only be passed on as a
    // setting.
    if (m_options.managers && !m_options.scene.empty()) options.settings["first_scene"] = m_options.scene;
    return options;
}

void AppRun::Start() {
    Stop();
    RuntimeOptions options = MakeRuntimeOptions();
    m_window.emplace(App::kTitle, App::ParseSize(m_options.size), WindowMode::OffScreen);
    m_runtime.emplace(std::move(options));
    m_window->Attach();
    // Added before the first scene is opened, so that this scene is reported too. `Stop` ends the
    // runtime, and each `Start` adds the handler again.
    Scenes::OnOpened().Add(Lifetime::OfRuntime(),
                           [this](Ref<Scene> scene) { m_report.scenes.push_back(scene->Name()); });

    const bool alone = !m_options.scene.empty() && !m_options.managers;
    App::OpenFirstScene(alone ? m_options.scene : App::kManagerScene);
    Step();
}

void AppRun::Stop() {
    if (!m_runtime) return;
    // The woken types and the live count are read while the runtime still exists. Types add up
    // over several starts, but the live count is that of the latest stop.
    for (std::string& type : Scenes::WokenTypes()) m_report.components.insert(std::move(type));
    m_report.liveObjects = SceneObject::LiveCount();
    m_runtime.reset();
    m_window.reset();
}

void AppRun::Step() {
    WaitForNextFrame();
    // The clock starts after the wait and stops before `Present`, so neither counts as the step's
    // cost.
    const double start = Time::ThreadProcessorMilliseconds();
    m_runtime->Step(m_options.draw);
    const double stepMilliseconds = Time::ThreadProcessorMilliseconds() - start;
    ++m_report.frames;
    if (m_options.draw) m_window->Present();
    if (!m_options.reportFile.empty()) MeasureFrame(stepMilliseconds);
}

void AppRun::WaitForNextFrame() {
    if (!m_options.realTime) return m_runtime->Settle();
    std::this_thread::sleep_until(m_frameDue);
    constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    // Counted from now and not from the previous due time, so a late frame is not followed by a
    // burst of short ones.
    m_frameDue = std::chrono::steady_clock::now() + kFrame;
}

void AppRun::MeasureFrame(double stepMilliseconds) {
    if (!m_options.draw) Graphics::MeasureFrame();
    const DrawStats stats = Graphics::Stats();
    m_report.cpuMilliseconds.push_back(float(stepMilliseconds + stats.cpuMilliseconds));
    m_report.picturesMilliseconds.push_back(float(stats.picturesMilliseconds));
    m_report.drawCallsMax = std::max(m_report.drawCallsMax, stats.drawCalls);
    m_report.residentMebibytes.push_back(float(ResidentMebibytes()));
}

fs::path AppRun::TakeShot(std::string_view name) {
    // Reading pictures back and encoding them is no frame's cost: what they took is left out of what is reported.
    const double start = ProcessorSeconds();
    // Notes the processor time without the cost of earlier shots: at 3.0 s spent, 0.5 s of it on
    // shots, it records 2.5. This shot's own cost is added below, for the next one.
    m_report.shots.push_back({std::string(name), m_report.frames, start - m_shotsProcessorSeconds});
    const fs::path file = fs::absolute(m_options.shotsFolder) / (std::string(name) + ".png");
    WriteFileAtomically(file, Graphics::Capture().EncodePng());
    m_shotsProcessorSeconds += ProcessorSeconds() - start;
    return file;
}

}  // namespace Play
