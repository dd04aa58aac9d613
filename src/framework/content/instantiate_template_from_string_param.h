#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/modular/references.h"

/// Waits until a shared text holds an address, and then makes one instance of the template there.
class InstantiateTemplateFromStringParam : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<InstantiateTemplateFromStringParam>& type);

    void Start() override;

    QY::Modular::StringParam path;
    Engine::Ref<Engine::Transform> parent;  ///< none makes the instance a root
    bool resetLocalPosition = true;

private:
    Engine::Task<> LoadWhenKnown();
    void Addressable_OnCompleted(Engine::AssetRef<Engine::Template> loaded);
    void Addressable_OnFailed(const std::string& message);
};
