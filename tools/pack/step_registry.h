#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/source_tree.h"
#include "pack/step.h"

namespace Pack {

struct RegisteredStep {
    Step step;
    /// Differs between any two versions of the step's code.
    std::string fingerprint;
};

/// The step that takes the source, or null.
const RegisteredStep* FindStep(const Source& source);

/// The kind folders that some step takes.
std::vector<std::string> StepFolders();

}  // namespace Pack
