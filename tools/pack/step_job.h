/*
 * Implements the job interface for one source and adds what the cache needs after the step has
 * run: whether errors were reported, which other sources were asked for, and the drafts. The tree,
 * source and diagnostics are held by reference and must outlive the job; the drafts point to the
 * source even after that.
 */
#pragma once

#include <optional>
#include <utility>

#include "pack/diagnostics.h"
#include "pack/draft.h"
#include "pack/step.h"

namespace Pack {

/// The `Job` that steps are given. It notes what they read and emit.
class StepJob final : public Job {
public:
    struct Request {
        std::string folder;
        std::string name;

        // Orders by folder, then by name, which `std::set` needs and which fixes the order in
        // which the cache hashes the requests.
        auto operator<=>(const Request&) const = default;
    };

    StepJob(const SourceTree& tree, const Source& source, Diagnostics& diagnostics);
    ~StepJob() override;

    const std::string& PackName() const override { return m_source.pack; }
    const std::string& Key() const override { return m_source.key; }
    const std::filesystem::path& Path() const override { return m_source.path; }
    const std::string& Text() const override { return m_text; }
    Engine::Value Yaml() override;
    std::string ReadSource(std::string_view folder, std::string_view name, int line) override;
    Engine::Value ReadYaml(std::string_view folder, std::string_view name, int line) override;
    std::string SourceKey(std::string_view folder, std::string_view name, int line) override;
    void Emit(std::string_view kind, std::string_view part, Engine::Value data, std::string bytes) override;
    void Error(int line, std::string_view message) override;
    std::filesystem::path ScratchFile(std::string_view name) override;
    std::string Run(const std::vector<std::string>& command) override;

    bool HasErrors() const { return m_hasErrors; }
    /// The other sources that the step asked for.
    const std::set<Request>& Requests() const { return m_requests; }
    // Leaves the job without drafts, so call it once, after the step.
    std::vector<Draft> TakeDrafts() { return std::move(m_drafts); }

private:
    const Source& Resolve(std::string_view folder, std::string_view name, int line);

    const SourceTree& m_tree;
    const Source& m_source;
    Diagnostics& m_diagnostics;
    std::string m_text;
    // Empty until the first call of `ScratchFile`.
    std::filesystem::path m_scratchFolder;
    std::set<Request> m_requests;
    std::vector<Draft> m_drafts;
    // Set by the first `Error` and never cleared.
    bool m_hasErrors = false;
};

}  // namespace Pack
