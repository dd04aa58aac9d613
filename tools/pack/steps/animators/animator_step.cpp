/*
 * Emits an animator file's YAML unchanged, as one asset under the file's key.
 */
#include "pack/step.h"

namespace Pack {
namespace {

void PackAnimator(Job& job) { job.Emit("animator", "", job.Yaml()); }

const StepRegistration kStep({.folder = "animators", .endings = {".yaml"}, .pack = PackAnimator});

}  // namespace
}  // namespace Pack
