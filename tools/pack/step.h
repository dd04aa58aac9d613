#pragma once

#include <filesystem>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace Pack {

/// One source file on its way through a step. Jobs run side by side on worker threads: a step keeps no state of its
/// own and makes no engine objects. What a job emits is cached, so it must depend only on what it read through here.
class Job {
public:
    virtual ~Job() = default;

    virtual const std::string& PackName() const = 0;
    /// "<pack>/<file stem>": the key of the source's main asset.
    virtual const std::string& Key() const = 0;
    virtual const std::filesystem::path& Path() const = 0;
    /// The file's bytes.
    virtual const std::string& Text() const = 0;
    /// The file read as YAML. Every node knows its file and line.
    virtual Engine::Value Yaml() = 0;

    /// The bytes of another source, such as a rig's picture: `ReadSource("art", "bear", line)`. The name is
    /// "pack/stem", or a bare stem of this pack or else of `global`. This job is redone when that source changes.
    /// Fails at `line` of this file, with the nearest name, if there is no such source.
    virtual std::string ReadSource(std::string_view folder, std::string_view name, int line) = 0;
    /// The same, read as YAML.
    virtual Engine::Value ReadYaml(std::string_view folder, std::string_view name, int line) = 0;
    /// The "pack/stem" that `ReadSource` takes `name` to mean.
    virtual std::string SourceKey(std::string_view folder, std::string_view name, int line) = 0;

    /// Adds an asset for the engine's loader of `kind` (see engine/assets/asset_loader.h). Its key is `Key()`, or
    /// `Key()#part`. Assets of different kinds may share a key. `data` is for descriptions, `bytes` for bulk.
    /// Folder rules give no address to a part whose name starts with "_".
    virtual void Emit(std::string_view kind, std::string_view part, Engine::Value data, std::string bytes = {}) = 0;

    /// Reports a mistake at a line of this file (0: the whole file) and goes on, so that one run shows them all.
    virtual void Error(int line, std::string_view message) = 0;
    /// Reports a mistake and abandons the job. Any std::exception that leaves a step does the same, without a line.
    [[noreturn]] void Fail(int line, std::string_view message);
    [[noreturn]] void Fail(const Engine::Value& where, std::string_view message);

    /// A path in a folder of this job's own, which is removed when the job ends.
    virtual std::filesystem::path ScratchFile(std::string_view name) = 0;
    /// Runs a program (no shell) and gives what it printed on both streams. Fails the job with that text if the
    /// program is missing or its exit status is not 0.
    virtual std::string Run(const std::vector<std::string>& command) = 0;
};

/// Turns the sources of one kind folder into packed assets. Keep a step's files in tools/pack/steps/<name>/: the
/// cache tells results apart by a hash of that folder, so editing a step redoes its work.
///
///     const Pack::StepRegistration kStep({.folder = "sounds", .endings = {".yaml"}, .pack = PackSound});
struct Step {
    std::string folder;                ///< "art" for content/<pack>/art/**; steps may share one, by ending
    std::vector<std::string> endings;  ///< with the dot; none means any file
    std::function<void(Job&)> pack;
    /// For `--preview`: writes a PNG of the source. Optional.
    std::function<void(Job&, const std::filesystem::path& png)> preview;
    /// The file only gathers its parts: a folder's address rule leaves its stem out of their addresses.
    bool isCollection = false;
    int version = 1;  ///< raise it when code outside the step's folder changes what the step emits
};

struct StepRegistration {
    explicit StepRegistration(Step step, std::source_location where = std::source_location::current());
};

/// A file's bytes. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes a file whole or not at all, making its folder. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Pack
