#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

namespace Sirenford {

/// A sheep by the road that changes its look, with a hop and a bleat, each time it is tapped.
class SheepAnimationSirenford : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    struct SheepAnimation {
        static void Describe(Engine::Type<SheepAnimation>& type);

        std::string idle;
        std::string transformationAnimation;
    };

    static void Describe(Engine::Type<SheepAnimationSirenford>& type);

    SheepAnimationSirenford() { allowTouch = true; }

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void TransfromToNextAnim();
    void OnTweenComplete() { m_tweenBlocked = false; }

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    int m_startAnimationIndex = 0;
    SoundString m_sound;
    Engine::Vec2 m_startEndPitch{0.7f, 1.3f};
    bool jump = true;
    float jumpForce = 3;
    std::vector<SheepAnimation> m_animations;

private:
    void Start() override;

    int m_currentIndex = 0;
    bool m_tweenBlocked = false;
};

/// The cabins of a cable railway swing on their cable, each at its own moment.
class CableRailwayAnimatorSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CableRailwayAnimatorSirenford>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Sirenford

/// Stands in for an event while its block is being built: it ends three seconds after it starts.
#include "worlds/sirenford/map_events/game_event_controller_base.h"

class GameEventExampleSirenford : public GameEventControllerBase {
public:
    static void Describe(Engine::Type<GameEventExampleSirenford>& type);

    float timer = 0;  ///< seconds in the event, never reset

protected:
    void OnEventUpdateInternal() override;
};

/// The same, for the fire event's first block.
class GameEventFireSirenfordOld : public GameEventExampleSirenford {
public:
    static void Describe(Engine::Type<GameEventFireSirenfordOld>& type);
};
