#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

/// A little vehicle with a face: it blinks, talks and raises its eyebrows on its own, can face either way, sit in
/// another layer and spin its wheels. It holds the sounds that the missions play for it.
class CarCharacterAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CarCharacterAnimation>& type);

    void AssignRenderers();
    void SetInverted(bool inverted);
    /// The wheels keep their side of the body, and the face stays in front of it.
    void SetOrderInLayer(int order, std::optional<std::string> sortingLayer = {});
    void TweenWheels(float timeOrSpeed, float degreesToAdd, Engine::Ease ease, float delay, bool setSpeedBased);

    Engine::Ref<Engine::Transform> parent;
    bool useSVGOld = true;
    Engine::Ref<Engine::VectorRenderer> bodyRenderer;
    Engine::Ref<Engine::SpriteRenderer> bodySpriteRend;
    std::vector<Engine::Ref<Engine::Transform>> eyes;
    Engine::Ref<Engine::Transform> mouth;
    Engine::Ref<Engine::Transform> eyebrows;
    std::vector<Engine::Ref<Engine::Transform>> wheels;
    Engine::Vec2 eyesMinMaxTime{2, 4};  ///< seconds between blinks
    Engine::Vec2 mouthMinMaxTime{0.5f, 2};
    Engine::Vec2 eyebrowsMinMaxTime{2, 4};
    bool inverse = false;
    SoundString eventStartedSound;
    SoundString goodFeedbackSound;
    SoundString endEventSound;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void Blink();
    void Talk();
    void RaiseEyebrows();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_bodyPartRends;
    std::vector<Engine::Ref<Engine::VectorRenderer>> m_wheelSVGOldRends;
    float m_eyesTimer = 0;
    float m_eyebrowsTimer = 0;
    float m_mouthTimer = 0;
    float m_eyesTargetTime = 1;
    float m_mouthTargetTime = 1;
    float m_eyebrowsTargetTime = 1;
    bool m_lastInverted = false;
    bool m_assigned = false;
};
