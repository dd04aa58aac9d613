#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_string.h"

namespace SIMMERLY {

/// The end of a preparation: a bowl slides in, the pieces hop into it one after another, and it goes.
class IngredientToBowlEndingAnimation : public Engine::Behaviour {
public:
    enum class RotationMode { doSmallRandomRotation, doTargetRotation, rotationSameAsPiecesTransform };

    static void Describe(Engine::Type<IngredientToBowlEndingAnimation>& type);

    /// Seconds until the bowl is in place.
    float PlayShowBowl(float delay);
    /// Seconds until the bowl has gone; 0 when it cannot.
    float PlayEndingAnimation(float startDelay);
    void OnAnimCompleted();
    void ResetRendsSortingLayers();
    void PlayExitSound() { sfxExitSound.Play(); }

    Engine::Ref<Engine::Transform> bowl;
    Engine::Ref<Engine::Transform> piecesParent;
    Engine::Ref<Engine::Transform> bowlPiecesPositionParent;
    float bowlBackOvershoot = 1.70158f;
    float tweenTime = 1;  ///< seconds
    float jumpForce = 3;
    SoundString sfxBowlEnterSound;
    SoundString sfxIngredientsJumpSound;
    SoundString sfxExitSound;
    bool doChangeScale = true;
    float scale = 0.5f;
    RotationMode rotationMode = RotationMode::doTargetRotation;
    float targetRotation = 0;  ///< degrees
    bool doRandomDelay = true;
    Engine::Vec2 minMaxRandomDelay{0, 0.5f};
    float delayBetweenPieces = 0.25f;
    bool tweenToPosition = false;
    Engine::Ref<Engine::Transform> bowlPosition;
    bool useJumpToPositionTween = true;
    Engine::Event<> onAnimCompletedEvent;

private:
    void Wake() override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> srs;
};

}  // namespace SIMMERLY
