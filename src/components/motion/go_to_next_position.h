#pragma once

#include "engine/scene/behaviour.h"
#include "framework/sound/sound_string.h"

/// Steps an object round a row of places. The object and the places' parent should be siblings.
class GoToNextPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GoToNextPosition>& type);

    /// Ignored during a move.
    void GoNext();
    void AllowTrue() { m_allow = true; }

    Engine::Ref<Engine::Transform> movingTransform;
    Engine::Ref<Engine::Transform> positionsParent;  ///< its children are the places
    SoundString soundToPlay;                         ///< looped during a move
    int startIndex = 0;
    float tweenTime = 1;  ///< seconds

private:
    void Start() override;
    void PlayMoveSound() const;

    int m_currentIndex = 0;
    bool m_allow = true;
};
