#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace Engine {
class Text;
}

namespace DM {

/// Shows a short message, holds it, and fades it out.
class DisplayPanel : public Singleton<DisplayPanel> {
public:
    static void Describe(Engine::Type<DisplayPanel>& type);

    void DisplayMessage(std::string message);
    /// Shows the present text afresh.
    void SetAlpha();

    Engine::Ref<Engine::Text> displayText;
    float displayTime = 0;  ///< seconds
    float fadeTime = 0;

private:
    Engine::Routine HoldAndFade();

    Engine::RoutineHandle fadeAlpha;
};

}  // namespace DM
