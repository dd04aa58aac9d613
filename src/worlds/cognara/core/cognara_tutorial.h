#pragma once

#include <vector>

#include "components/hints/tutorial_controller_base.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/cognara/core/cognara_draggable_item.h"

namespace Cognara {

/// The common hint hand, pointed at the first of its items that can be played.
class CognaraTutorial : public TutorialControllerBase {
public:
    static void Describe(Engine::Type<CognaraTutorial>& type);

    /// Shows after the idle time.
    void StartTutorial();
    void SetCognaraTutorialPositions();

    std::vector<Engine::Ref<CognaraDraggableItem>> items;
};

/// A hand of its own that slides from an item to where it belongs, over and over, once the child has been idle.
class CognaraTutorialController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CognaraTutorialController>& type);

    void Enable();
    void Disable();
    /// The child did something: the hand hides, and the wait starts over.
    void ResetTime();
    bool IsTutorialHandlerTweening() const;
    Engine::Routine DisplayTutorial(bool useDelay);

    Engine::Ref<Engine::SpriteRenderer> tutorialHandler;
    std::vector<Engine::Ref<CognaraDraggableItem>> items;
    bool autoStart = true;
    // Seconds.
    float moveDuration = 2;
    float fadeOutDuration = 0.35f;  ///< to full view, while it moves
    float fadeInDuration = 0.75f;   ///< away again
    float displayInterval = 2.5f;   ///< idle time before it shows
    float delayBeforeLaunchingTutorial = 2.5f;

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    Engine::Ref<CognaraDraggableItem> FirstPlayable() const;
    void Hide();

    float m_timeCounter = 0;
    Engine::Sequence m_tutorialHandlerTween;
    Engine::RoutineHandle m_displayTutorialRoutine;
    bool m_isDisplayingTutorial = false;
};

}  // namespace Cognara
