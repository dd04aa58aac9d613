/*
 * Carries one source through a step. Its text is read at construction, lookups of other sources go
 * through `Resolve`, which records them, and emitted drafts gather until they are taken. Temporary
 * files live in a folder that is made on first use and removed by the destructor.
 */
#include "pack/step_job.h"

#include <cstdlib>

#include "pack/process.h"
#include "pack/yaml.h"

namespace Pack {

StepJob::StepJob(const SourceTree& tree, const Source& source, Diagnostics& diagnostics)
    : m_tree(tree), m_source(source), m_diagnostics(diagnostics), m_text(ReadFile(source.path)) {}

StepJob::~StepJob() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    if (!m_scratchFolder.empty()) std::filesystem::remove_all(m_scratchFolder, ignored);
}

Engine::Value StepJob::Yaml() { return ParseYaml(m_text, m_source.label); }

const Source& StepJob::Resolve(std::string_view folder, std::string_view name, int line) {
    // Noted before the lookup, and as the step wrote it rather than as resolved, since the cache
    // resolves the same name again later to see whether its meaning changed.
    m_requests.insert({std::string(folder), std::string(name)});
    try {
        return m_tree.Resolve(folder, name, m_source.pack);
    } catch (const std::runtime_error& error) {
        Fail(line, error.what());
    }
}

std::string StepJob::ReadSource(std::string_view folder, std::string_view name, int line) {
    return ReadFile(Resolve(folder, name, line).path);
}

Engine::Value StepJob::ReadYaml(std::string_view folder, std::string_view name, int line) {
    const Source& other = Resolve(folder, name, line);
    return ParseYaml(ReadFile(other.path), other.label);
}

std::string StepJob::SourceKey(std::string_view folder, std::string_view name, int line) {
    return Resolve(folder, name, line).key;
}

void StepJob::Emit(std::string_view kind, std::string_view part, Engine::Value data, std::string bytes) {
    m_drafts.push_back({.kind = std::string(kind),
                        .part = std::string(part),
                        .data = std::move(data),
                        .bytes = std::move(bytes),
                        .source = &m_source});
}

void StepJob::Error(int line, std::string_view message) {
    m_hasErrors = true;
    m_diagnostics.Error({m_source.label, line}, message);
}

std::filesystem::path StepJob::ScratchFile(std::string_view name) {
    if (m_scratchFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-pack-XXXXXX").string();
        // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data())) Fail(0, "cannot make a temporary folder");
        m_scratchFolder = pattern;
    }
    return m_scratchFolder / name;
}

std::string StepJob::Run(const std::vector<std::string>& command) { return RunProgram(command); }

}  // namespace Pack
