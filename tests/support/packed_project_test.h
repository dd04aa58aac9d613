#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/assets/asset_reference.h"
#include "support/engine_test.h"

namespace Probe {

/// A data asset to refer to.
struct Note : Engine::DataAsset {
    static void Describe(Engine::Type<Note>& type);

    std::string text;
    Engine::AssetRef<Note> next;
};

/// A component with a field of each kind that the packer treats differently.
struct Holder : Engine::Behaviour {
    static void Describe(Engine::Type<Holder>& type);

    float amount = 0;
    std::string text;
    Engine::Ref<Engine::SceneObject> target;
    Engine::AssetRef<Note> note;
    Engine::AssetReference later;
};

}  // namespace Probe

/// An engine on the content of a small project that the test writes and packs.
class PackedProjectTest : public EngineTest {
protected:
    /// Paths below content/, and what the files hold.
    using Files = std::map<std::string, std::string>;

    /// Adds the files, packs and starts a new runtime. Gives the mistakes that the packer printed.
    std::string PackWith(const Files& files);
    /// Steps until the operation is done.
    Engine::LoadHandle Await(const Engine::LoadHandle& handle);

    std::filesystem::path Project() const { return options.dataFolder / "project"; }
    std::filesystem::path ServerCatalogues() const {
        return options.contentFolder / "server/kestrova-bundles-v2/Android";
    }

    /// The packs that the last run made anew.
    std::vector<std::string> repacked;
};
