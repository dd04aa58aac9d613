/*
 * Resolves parameters that are either constants or shared variables, and lets a scene object
 * publish its own transform for others to find. `UseConstant` picks the side for reads and writes
 * alike, so a reference reads back what it wrote.
 */
#include "framework/modular/references.h"

using namespace Engine;

namespace QY::Modular {

void StringParam::Describe(Type<StringParam>& type) {
    type.Field("UseConstant", &StringParam::UseConstant);
    type.Field("ConstantValue", &StringParam::ConstantValue);
    type.Field("Variable", &StringParam::Variable);
    type.Shorthand("ConstantValue");
}

void TransformReference::Describe(Type<TransformReference>& type) {
    type.Field("UseConstant", &TransformReference::UseConstant);
    type.Field("ConstantTransform", &TransformReference::ConstantTransform);
    type.Field("DynamicTransform", &TransformReference::DynamicTransform);
    type.Shorthand("ConstantTransform");
}

bool TransformReference::Exists(const TransformReference& reference) {
    if (!reference.Transform()) Log::Error("transform Ref doesn't exist");
    return static_cast<bool>(reference.Transform());
}

Ref<Transform> TransformReference::Transform() const {
    if (UseConstant) return ConstantTransform;
    // A reference without a variable gives the same null as a variable that holds nothing, so
    // callers need one check for both.
    return DynamicTransform ? DynamicTransform->Transform() : nullptr;
}

void TransformReference::SetTransform(Ref<Engine::Transform> transform) {
    if (UseConstant) {
        ConstantTransform = transform;
    } else {
        DynamicTransform->Assign(transform);
    }
}

void AssignModularRefFromThisTransform::Describe(Type<AssignModularRefFromThisTransform>& type) {
    using Self = AssignModularRefFromThisTransform;
    type.Field("TransformRef", &Self::TransformRef);
    type.Field("assignOnCreated", &Self::assignOnCreated);
    type.Field("assignOnEnable", &Self::assignOnEnable);
    type.Field("nullifyBeforeAnything", &Self::nullifyBeforeAnything);
    type.Operation("Assign", &Self::Assign);
}
ENGINE_REGISTER(AssignModularRefFromThisTransform);

void AssignModularRefFromThisTransform::Publish(bool assign) {
    // Without a variable to publish in, waking and enabling do nothing.
    if (!TransformRef) return;
    // Clearing comes before assigning and does not depend on `assign`: with this flag on and
    // `assignOnEnable` off, each enabling leaves the variable null, even if waking had filled it.
    if (nullifyBeforeAnything) TransformRef->Assign(nullptr);
    if (assign) Assign();
}

}  // namespace QY::Modular
