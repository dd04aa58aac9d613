#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace WX {

/// Black bars that slide in at the top and bottom of a map while a creature performs, fading the buttons out.
class CinematicWidescreenEffect : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CinematicWidescreenEffect>& type);

    void ShowCinematicBars();
    void HideCinematicBars(bool animate);
    void SetInactive();
    bool Active() const { return m_effectActive; }

    Engine::Ref<Engine::RectTransform> m_topBar;
    Engine::Ref<Engine::RectTransform> m_bottomBar;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_canvasToHideInAnimation;
    float m_barSize = 40;          ///< canvas units
    float m_animationTime = 0.5f;  ///< seconds; the fades take twice as long

private:
    void Start() override;
    bool m_effectActive = false;
};

}  // namespace WX
