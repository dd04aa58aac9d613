#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path contentFolder;  ///< what the packer wrote: holds app/ and server/
    std::filesystem::path dataFolder;     ///< stored settings, caches and saved files
    std::map<std::string, std::string, std::less<>> settings;
    uint64_t seed = 1;
    bool offScreen = true;  ///< nobody is watching or listening: a test, the packer, the scripted player
    bool drawn = false;     ///< frames are drawn: the app, or the scripted player as it draws every frame
};

/// One instance of the engine. There is one at a time; every scene, asset, service and `State` ends with it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists();
    static Runtime& Current();
    static const RuntimeOptions& Options();

    /// Runs one frame: every `Phase` in turn.
    void Step(bool draw = false);
    /// Whether the frame under way is to be drawn.
    bool IsDrawing() const;
    /// Blocks until the background work under way has ended, so that the next frame delivers it in every run.
    void Settle();

    /// The host says so when the app leaves and regains the screen, and the input.
    void SetPaused(bool paused);
    bool IsPaused() const;
    void SetFocused(bool focused);

    /// Asks the host to end the app after this frame.
    static void Quit();
    bool QuitRequested() const;
    /// True while the runtime takes its scenes down.
    bool IsEnding() const;

    struct Internals;

private:
    std::unique_ptr<Internals> m_internals;
};

/// The app's settings: the settings file and `--set`. What the app itself remembers is in `StoredSettings`.
namespace Settings {

std::string Get(std::string_view key, std::string_view fallback = "");
/// "1", "true" and "yes" are true.
bool GetBool(std::string_view key, bool fallback = false);
double GetNumber(std::string_view key, double fallback = 0);
bool Has(std::string_view key);

}  // namespace Settings

}  // namespace Engine
