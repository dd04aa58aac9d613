/*
 * Describes a registered type as text and draws the preview of a single source file. The
 * description takes its defaults from a freshly made sample object, while the preview is left to
 * the step that takes the source. Unknown names and sources without a preview throw.
 */
#include "pack/inspection.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"
#include "pack/step_job.h"
#include "pack/step_registry.h"

using namespace Engine;

namespace Pack {
namespace {

const TypeInfo& RequireType(std::string_view name) {
    if (const TypeInfo* type = FindType(name)) return *type;
    std::vector<std::string> names;
    for (const TypeInfo* type : RegisteredTypes()) names.push_back(type->name);
    throw std::runtime_error(UnknownName("type", name, names));
}

std::string DescribeField(const FieldInfo& field, const Value& initial) {
    std::string line = fmt::format("  {}: {}", field.name, field.codec->name());
    if (!initial.IsNull()) line += " = " + initial.ToString();
    return line + (field.required ? " (required)\n" : "\n");
}

std::string DescribeOperation(const OperationInfo& operation) {
    std::vector<std::string> parameters;
    for (const ParameterInfo& parameter : operation.parameters) parameters.push_back(parameter.codec->name());
    return fmt::format("  {}({})\n", operation.name, fmt::join(parameters, ", "));
}

}  // namespace

std::string DescribeType(std::string_view name) {
    const TypeInfo& type = RequireType(name);
    // Made before the sample and destroyed after it, so a runtime exists for the whole life of the
    // sample.
    const Runtime runtime;
    const std::unique_ptr<Object> sample = type.Create();
    // The cast yields the address of the whole object, which can differ from that of its Object
    // base. A type that creates no sample is listed without defaults.
    const Value defaults = sample ? type.Write(dynamic_cast<const void*>(sample.get())) : Value();

    std::string text = type.name;
    // Follows the chain of bases, so a type A derived from B, itself derived from C, reads "A < B
    // < C".
    for (const TypeInfo* base = type.base; base; base = base->base) text += " < " + base->name;
    text += "\nfields:\n";
    for (const FieldInfo* field : type.AllFields()) text += DescribeField(*field, defaults[field->name]);
    text += "operations:\n";
    for (const OperationInfo* operation : type.AllOperations()) text += DescribeOperation(*operation);
    return text;
}

void Preview(const SourceTree& tree, const std::filesystem::path& file, const std::filesystem::path& png,
             Diagnostics& diagnostics) {
    const Source* source = tree.FindByPath(file);
    if (!source) throw std::runtime_error(file.string() + " is in no pack's kind folder");
    const RegisteredStep* step = FindStep(*source);
    if (!step || !step->step.preview) throw std::runtime_error(fmt::format("{}/ has no previews", source->folder));
    // A bare file name has an empty parent, which create_directories rejects, so the path is made
    // absolute first. The checks above come before this, so a refused request leaves no folder
    // behind.
    std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
    diagnostics.Attempt(source->label, [&] {
        StepJob job(tree, *source, diagnostics);
        step->step.preview(job, png);
    });
}

}  // namespace Pack
