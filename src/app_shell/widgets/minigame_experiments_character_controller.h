#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"

/// Lets events in data direct a character: store an animation, play it, and have the idle one follow.
class MinigameExperimentsCharacterController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameExperimentsCharacterController>& type);

    // These two do nothing before it has started.
    void SetLayer(const std::string& layer);
    void SetLayerOrder(int order);

    void SetAnimName(const std::string& value) { animName = value; }
    void SetTrackIndex(int value) { trackIndex = value; }
    void SetSkinName(const std::string& name) { skeletonAnimation->SetSkin(name); }
    /// The idle animation follows after one pass, even of a looping one.
    void PlayStoredAnimation(bool looping);
    /// After `time` seconds, and always on track 0.
    Engine::RoutineHandle SetDefaultAnimOnComplete(float time);

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::string animName;  ///< what it holds at the start is the idle animation
    int trackIndex = 0;

private:
    void Start() override;

    Engine::Ref<Engine::Renderer> m_renderer;
    std::string m_defaultAnim;
};
