#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace VBAMBREL {

/// A button of the selection screen that shows its symbol and, pressed, opens the game with it.
class AmbrelSelectSymbolAndLoadGame : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelSelectSymbolAndLoadGame>& type);

    void OnButtonClicked();

    std::string letterOrNumberCode = "A";
    std::string onButtonClickedSound = "VOX/ambrel_game_selected.mp3";

private:
    void Wake() override;
    void Start() override;

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Text> m_text;
};

}  // namespace VBAMBREL
