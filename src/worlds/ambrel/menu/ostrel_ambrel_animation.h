#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "framework/sound/sound_string.h"

/// The selection screen's mascot: it blinks, talks and raises its eyebrows, and when tapped makes the title's letters
/// jump one after the other, jumping itself too if asked.
class OstrelAmbrelAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<OstrelAmbrelAnimation>& type);

    void OnOstrelClicked();
    void DOOstrelSequence();
    void OnAnimFinished() { m_playingAnimation = false; }

    Engine::Ref<Engine::Transform> touchJumpParent;
    std::vector<Engine::Ref<Engine::Transform>> eyes;
    Engine::Ref<Engine::Transform> mouth;
    std::vector<Engine::Ref<Engine::Transform>> eyebrows;
    Engine::Vec2 eyesMinMaxTime{0.33f, 1.2f};      ///< seconds
    Engine::Vec2 mouthMinMaxTime{0.2f, 0.8f};      ///< seconds
    Engine::Vec2 eyebrowsMinMaxTime{0.33f, 1.2f};  ///< seconds
    float ostrelJumpForce = 100;                   ///< canvas units
    SoundString ostrelClickedSound;
    Engine::Ref<Engine::Button> button;
    bool makeOstrelJump = false;
    Engine::Ref<Engine::Transform> ostrelToJumpTransform;

private:
    void Start() override;
    void Update() override;

    float m_eyesTimer = 0, m_eyesTarget = 1;
    float m_mouthTimer = 0, m_mouthTarget = 1;
    float m_eyebrowsTimer = 0, m_eyebrowsTarget = 1;
    bool m_playingAnimation = false;
};

/// Bobs its object up and down without end.
class OstrelMainMenuDoLocalMovement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<OstrelMainMenuDoLocalMovement>& type);

    float yTarget = 1;
    float time = 0.5f;  ///< seconds
    float delay = 0;    ///< seconds

private:
    void Start() override;
};
