#pragma once

#include <filesystem>
#include <string>

#include "pack/diagnostics.h"
#include "pack/source_tree.h"

namespace Pack {

/// A component's or data asset's fields, with their defaults, and its operations. Throws for an unknown type.
std::string DescribeType(std::string_view name);

/// Has the step of a source file draw it into `png`. Throws if the file is no source, or its step draws nothing.
void Preview(const SourceTree& tree, const std::filesystem::path& file, const std::filesystem::path& png,
             Diagnostics& diagnostics);

}  // namespace Pack
