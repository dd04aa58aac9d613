#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

namespace QY::Modular {

/// A text that is either written in place or taken from a variable. In data, a plain text is the constant.
struct StringParam {
    static void Describe(Engine::Type<StringParam>& type);

    StringParam() = default;
    explicit StringParam(std::string constant) : ConstantValue(std::move(constant)) {}
    explicit StringParam(Engine::AssetRef<StringVariable> variable)
        : UseConstant(false), Variable(std::move(variable)) {}

    const std::string& Value() const { return UseConstant || !Variable ? ConstantValue : Variable->text(); }

    bool UseConstant = true;
    std::string ConstantValue;
    Engine::AssetRef<StringVariable> Variable;
};

/// A transform that is either named in place or taken from a variable. In data, a plain path is the constant.
struct TransformReference {
    static void Describe(Engine::Type<TransformReference>& type);
    /// Logs an error when it is not there.
    static bool Exists(const TransformReference& reference);

    TransformReference() = default;
    explicit TransformReference(Engine::Ref<Engine::Transform> constant) : ConstantTransform(constant) {}

    Engine::Ref<Engine::Transform> Transform() const;
    operator Engine::Ref<Engine::Transform>() const { return Transform(); }
    /// Writes to the side in use: every other user of the variable sees it.
    void SetTransform(Engine::Ref<Engine::Transform> transform);
    std::string Name() const { return Transform() ? Transform()->Name() : "null"; }

    bool UseConstant = true;
    Engine::Ref<Engine::Transform> ConstantTransform;
    Engine::AssetRef<TransformRefVariable> DynamicTransform;
};

/// Publishes its own transform in a variable.
class AssignModularRefFromThisTransform : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AssignModularRefFromThisTransform>& type);

    void Assign() { TransformRef->Assign(GetTransform()); }

    Engine::AssetRef<TransformRefVariable> TransformRef;
    bool assignOnCreated = true;
    bool assignOnEnable = false;
    bool nullifyBeforeAnything = false;

private:
    void Wake() override { Publish(assignOnCreated); }
    void OnEnable() override { Publish(assignOnEnable); }
    void Publish(bool assign);
};

}  // namespace QY::Modular
