#pragma once

#include "engine/ui/button.h"

namespace KV {

/// A title screen whose one button leads to the carousel.
class MainMenuCanvasKV : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MainMenuCanvasKV>& type);

    void OnPlayButtonClicked();

    Engine::Ref<Engine::Button> playButton;

private:
    void Start() override;
};

}  // namespace KV
