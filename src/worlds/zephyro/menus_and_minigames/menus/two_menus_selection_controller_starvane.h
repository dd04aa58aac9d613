#pragma once

#include "app_shell/widgets/button_feedback.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

namespace ZEPHYRO {

/// The switch of the space title screen: a tap slides the main panel and the minigames panel, stacked one above the
/// other, so that the other one shows.
class TwoMenusSelectionControllerStarvane : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<TwoMenusSelectionControllerStarvane>& type);

    void SwitchMenu();
    /// Ends the long touch.
    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    bool MainMenuSelected() const { return m_mainMenuSelected; }
    bool TweeningMenus() const { return m_tweeningMenus; }

    Engine::Ref<Engine::SpriteRenderer> switcherButtonRend;
    Engine::AssetRef<Engine::Sprite> onMainMenuIcon;
    Engine::AssetRef<Engine::Sprite> onMinigamesIcon;
    Engine::Ref<Engine::Transform> mainMenuParent;
    Engine::Ref<Engine::Transform> minigamesMenuParent;
    SoundString onSwitchMenuSfx;
    Engine::Ref<Engine::SceneObject> altButtonToReturnGO;

private:
    static constexpr float kPanelShift = 30;  ///< units between the two panels
    static constexpr float kSlideSeconds = 1;

    void Start() override;
    void ShowIcon();

    Engine::Ref<ButtonJumpAnimation> m_jumper;
    bool m_mainMenuSelected = true;
    bool m_tweeningMenus = false;
};

}  // namespace ZEPHYRO
