/*
 * Registers how YAML files under "rigs" are packed and previewed. Both paths read the source and
 * assemble it; the preview then passes the result through the engine's own reader, so it shows the
 * rig as the engine understands it.
 */
#include "engine/core/read_context.h"
#include "pack/steps/rigs/rig_assembly.h"
#include "pack/steps/rigs/rig_preview.h"

namespace Pack {
namespace {

class JobContext : public Engine::ReadContext {
public:
    explicit JobContext(Job& job) : m_job(job) {}

    // Turns the reader's complaint into a job error at the line that the value came from.
    void Fail(const Engine::Value& where, std::string message) override { m_job.Error(where.source.line, message); }

private:
    Job& m_job;
};

void PackRig(Job& job) { job.Emit("rig", "", AssembleRig(job, RigSource::Read(job))); }

void PreviewRig(Job& job, const std::filesystem::path& png) {
    const RigSource source = RigSource::Read(job);
    JobContext context(job);
    WriteRigPreview(Engine::Rig::Read(AssembleRig(job, source), context), source, png);
}

const StepRegistration kStep({.folder = "rigs", .endings = {".yaml"}, .pack = PackRig, .preview = PreviewRig});

}  // namespace
}  // namespace Pack
