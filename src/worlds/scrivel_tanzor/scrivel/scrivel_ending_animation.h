#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_string.h"
#include "worlds/common/painting/scrivel_play_animation_base.h"

/// The end of a colouring page: a photo is taken, and the camera draws back to show the rabbit and the turtle.
class ScrivelEndingAnimation : public ScrivelPlayAnimationBase {
public:
    static void Describe(Engine::Type<ScrivelEndingAnimation>& type);

    void SetToStartState() override;
    void Play(Engine::Callback<> onFinished) override;

    Engine::Ref<Engine::CanvasGroup> mainCanvas;  ///< comes back at the end
    Engine::Ref<Engine::CanvasGroup> flashCanvas;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasToHideOnEnding;
    Engine::Ref<Engine::SceneObject> wholeScreenGoBackButton;
    Engine::Ref<Engine::SkeletonAnimation> rabbitAnimation, turtleAnimation;
    std::string rabbitJumpAnimationString, rabbitPaintAnimationString;
    std::string turtleEndingAnimationString, turtleEndingLoopAnimationString, turtleEndingFinalAnimationString;
    Engine::Ref<Engine::Transform> camEndingPos;
    float camEndingSize = 16;
    float tweenTime = 2;  ///< seconds of the camera's move
    SoundString takePictureSound;

private:
    void AnimateRabbit();
    void AnimateTurtle();
    void HideTools();
    Engine::Routine TakePhotoAndDrawBack(Engine::Callback<> onFinished);
};
