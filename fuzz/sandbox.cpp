/*
 * Gives a fuzz input a Runtime of its own over a scratch data folder, with the log silenced. The
 * folder is shared by the whole run, and the destructor empties it so that no input finds the
 * files of the one before.
 */
#include "sandbox.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace Fuzz {
namespace {

/// One folder for the whole run, made at the first input and removed at exit.
struct Scratch {
    Scratch() {
        std::string pattern = fs::temp_directory_path() / "kestrova-fuzz-XXXXXX";
        // mkdtemp writes the real name over the X's in place, so pattern then holds the folder's
        // path.
        if (!mkdtemp(pattern.data())) {
            fmt::print(stderr, "cannot make a folder in {}\n", fs::temp_directory_path().string());
            std::abort();
        }
        folder = pattern;
    }
    ~Scratch() {
        // The overload with an error code does not throw on failure, which a destructor must not
        // do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

const fs::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.folder;
}

}  // namespace

Sandbox::Sandbox() : m_options{.dataFolder = ScratchFolder()}, m_quiet([](Engine::Log::Level, auto) {}) {
    m_runtime.emplace(m_options);
}

Sandbox::~Sandbox() {
    // The runtime ends first, so that anything it writes while closing is removed as well.
    m_runtime.reset();
    for (const auto& entry : fs::directory_iterator(ScratchFolder())) fs::remove_all(entry.path());
}

// Keeps the data folder, so that the new runtime finds what the old one stored, as after a second
// launch.
void Sandbox::Restart() {
    m_runtime.reset();
    m_runtime.emplace(m_options);
}

const fs::path& Sandbox::DataFolder() { return ScratchFolder(); }

void Sandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_runtime->Settle();
        m_runtime->Step();
    }
}

}  // namespace Fuzz
