// Shaders and materials are plain described data, in folders that say their type.

#include "pack/step.h"

namespace Pack {
namespace {

Step DataStep(std::string folder, std::string kind) {
    return {.folder = std::move(folder), .endings = {".yaml"}, .pack = [kind](Job& job) {
                job.Emit(kind, "", job.Yaml());
            }};
}

const StepRegistration kShaders(DataStep("shaders", "shader"));
const StepRegistration kMaterials(DataStep("materials", "material"));

}  // namespace
}  // namespace Pack
