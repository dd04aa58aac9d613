/*
 * Waits for a string parameter to receive an address, then loads the template there and places an
 * instance under `parent`. Start launches the waiting routine, which hands over to one of two
 * callbacks, for success or failure.
 */
#include "framework/content/instantiate_template_from_string_param.h"

#include "framework/content/addressables_manager.h"

using namespace Engine;

void InstantiateTemplateFromStringParam::Describe(Type<InstantiateTemplateFromStringParam>& type) {
    type.Field("path", &InstantiateTemplateFromStringParam::path);
    type.Field("parent", &InstantiateTemplateFromStringParam::parent);
    type.Field("resetLocalPosition", &InstantiateTemplateFromStringParam::resetLocalPosition);
}
ENGINE_REGISTER(InstantiateTemplateFromStringParam);

void InstantiateTemplateFromStringParam::Start() { StartTask(LoadWhenKnown()); }

// Checks once a frame until the text is not empty. The address is read once, so a later change
// loads nothing more.
Task<> InstantiateTemplateFromStringParam::LoadWhenKnown() {
    while (path.Value().empty()) co_await NextFrame{};
    QY::AddressablesManager::LoadTemplateAsync(path.Value(),
                                               {this, &InstantiateTemplateFromStringParam::Addressable_OnCompleted},
                                               {this, &InstantiateTemplateFromStringParam::Addressable_OnFailed});
}

void InstantiateTemplateFromStringParam::Addressable_OnCompleted(AssetRef<Template> loaded) {
    const Ref<SceneObject> instance = Instantiate(loaded);
    instance->GetTransform().SetParent(parent, Keep::World);
    // This must follow SetParent, which keeps the world position and so recomputes the local one:
    // with plain transforms, an instance at x = 5 under a parent at x = 2 gets local x = 3, and
    // the reset moves it onto the parent.
    if (resetLocalPosition) instance->GetTransform().SetLocalPosition(Vec3(0));
    QY::AddressablesManager::ReleaseAssetByName(instance->Name(), false);
}

void InstantiateTemplateFromStringParam::Addressable_OnFailed(const std::string& message) { Log::Error("{}", message); }
