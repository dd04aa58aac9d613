#pragma once

#include <vector>

#include "engine/render/vector_renderer.h"
#include "framework/sound/sound_string.h"

namespace VBSCRIVEL {

/// A button that changes the paper, and with it the colour that the eraser paints.
class ScrivelBackgroundSelector : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScrivelBackgroundSelector>& type);

    void Select();

    Engine::Ref<Engine::VectorRenderer> backgroundRend;
    Engine::AssetRef<Engine::Sprite> svgBackgroundAsset;
    Engine::Color backgroundColor;
    Engine::Ref<Engine::SceneObject> outliner;
    std::vector<Engine::Ref<Engine::SceneObject>> goToDesactivate;
    std::vector<Engine::Ref<Engine::SceneObject>> goToActivate;  ///< holds over `goToDesactivate`
    SoundString onClickSound;
    float pitch = 1;

private:
    void Start() override;
};

}  // namespace VBSCRIVEL
