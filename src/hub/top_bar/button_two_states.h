#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// A button that toggles between an active and an inactive look.
class ButtonTwoStates : public Engine::Behaviour, public Engine::IHoverListener {
public:
    static void Describe(Engine::Type<ButtonTwoStates>& type);

    bool IsActiveState() const { return m_buttonActive; }
    /// Raises the event of the state that it is in, and then leaves that state.
    void OnClicked();
    /// Without raising an event.
    void SwitchState() { SetButtonStateSprites(!m_buttonActive); }
    void SetButtonStateSprites(bool active);

    bool firstStateIsActive = false;
    bool addClickListener = true;

    Engine::Ref<Engine::Image> frontImage;
    bool switchFrontImage = true;
    Engine::AssetRef<Engine::Sprite> frontImageActive, frontImageInactive;
    bool switchFrontColor = false;
    Engine::Color frontColorActive, frontColorInactive;

    Engine::Ref<Engine::Image> backImageImage;
    bool switchBackImage = true;
    Engine::AssetRef<Engine::Sprite> backImageActive, backImageInactive;
    bool switchBackColor = false;
    Engine::Color backColorActive, backColorInactive;

    Engine::Color onHoverColor{0, 0, 1, 1};  ///< of the front image, while it is inactive
    Engine::Event<> OnActiveClicked, OnInactiveClicked;

private:
    void Start() override;
    void OnPointerEnter(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override;
    Engine::Color FrontColor() const { return m_buttonActive ? frontColorActive : frontColorInactive; }

    bool m_buttonActive = false;
};
