#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// For developers: plays every animation of every skeleton below an object in turn, each after a title card and with
/// the sound that its `SoundAnimationsSceneInfo` names.
class SoundAnimationsDatabase : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SoundAnimationsDatabase>& type);

    void NextSkeleton();
    void NextAnimation();

    Engine::Ref<Engine::Transform> animationsParent;
    Engine::Ref<Engine::Image> titleCanvasImage;
    Engine::Ref<Engine::Text> titleCanvasText;
    Engine::Ref<Engine::Button> nextAnimation, nextSkeleton, autoPlayButton;
    Engine::Ref<Engine::Text> skeletonNameText, groupNameText, animationNameText, timeText;
    bool autoPlay = false;      ///< moves on by itself after each animation
    float titleCanvasTime = 1;  ///< seconds

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void SetAutoPlay(bool on);
    std::string SkeletonName() const;
    void PresentAnimation();
    Engine::Routine Present(std::string animation);
    Engine::Routine ShowCard(std::string text, float seconds);
    Engine::Ref<Engine::TrackEntry> Play(const std::string& animation);

    std::vector<Engine::Ref<Engine::SkeletonAnimation>> m_skeletons;
    Engine::Ref<Engine::SkeletonAnimation> m_skeletonCurrent;
    std::vector<std::string> m_animations;  ///< of the current skeleton
    int m_skeletonIndex = -1;
    int m_animationIndex = 0;
    Engine::RoutineHandle m_presentation;
};
