/*
 * Writes a test's files into a small project, packs it and restarts the engine on the result.
 * Files and cache stay between calls, so a call packs what earlier ones wrote together with its
 * own. The probe types are registered with the engine so that content can name them and their
 * fields.
 */
#include "support/packed_project_test.h"

#include <sstream>

#include "pack/packer.h"
#include "pack/step.h"

using namespace Engine;

void Probe::Note::Describe(Type<Note>& type) {
    type.Field("text", &Note::text);
    type.Field("next", &Note::next);
}
ENGINE_REGISTER(Probe::Note);

void Probe::Holder::Describe(Type<Holder>& type) {
    type.Field("amount", &Holder::amount);
    type.Field("text", &Holder::text);
    type.Field("target", &Holder::target);
    type.Field("note", &Holder::note);
    type.Field("later", &Holder::later);
}
ENGINE_REGISTER(Probe::Holder);

std::string PackedProjectTest::PackWith(const Files& files) {
    runtime.reset();
    for (const auto& [path, text] : files) Pack::WriteFile(Project() / "content" / path, text);
    // Must be set before Restart, which builds the new runtime from these options.
    options.contentFolder = Project() / "out";
    Pack::Packer packer({.project = Project(), .out = options.contentFolder, .cache = Project() / "cache"});
    std::ostringstream mistakes;
    packer.Run(mistakes);
    repacked.clear();
    for (const Pack::PackBuild& build : packer.Builds()) {
        // Staleness is read after Run, and the names keep the order of the builds.
        if (build.isStale) repacked.push_back(build.Name());
    }
    Restart();
    return mistakes.str();
}

LoadHandle PackedProjectTest::Await(const LoadHandle& handle) {
    constexpr int kMaxFrames = 100;
    // The limit makes a load that never ends fail the test instead of hanging it. A handle that is
    // already done costs no frame.
    for (int frame = 0; frame < kMaxFrames && !handle.IsDone(); ++frame) Step();
    EXPECT_TRUE(handle.IsDone());
    return handle;
}
