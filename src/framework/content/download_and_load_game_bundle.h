#pragma once

#include <string>

#include "engine/assets/load_handle.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// A developer's button: downloads the bundles of an address and shows how far that has come. It opens nothing.
class DownloadAndLoadGameBundle : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DownloadAndLoadGameBundle>& type);

    void Start() override;
    void Update() override;

    void DownloadAndLoadScene();

    std::string sceneToLoad;
    Engine::Ref<Engine::Image> percentageImage;
    float time = 0;  ///< the download's progress, 0 to 1
    std::string dataPathForCatalogs;
    Engine::Ref<Engine::Text> debugText;
    Engine::LoadHandle op;

private:
    void OnCatalogueLoaded(const Engine::LoadHandle& handle);
    void ShowStatus(std::string status);

    bool m_loading = false;
};
