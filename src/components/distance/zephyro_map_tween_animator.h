#pragma once

#include "components/distance/updater_on_distance_behaviour.h"
#include "framework/sound/sound_string.h"

/// Pops an object in or out once, and is armed again each time it comes back into range.
class ZephyroMapTweenAnimator : public UpdaterOnDistanceBehaviour {
public:
    enum class TweenType { scaleFromZero, scaleToZero };

    static void Describe(Engine::Type<ZephyroMapTweenAnimator>& type);

    void PlayTween();
    void ResetTween();

    void OnStartUpdating() override { ResetTween(); }

    Engine::Ref<Engine::Transform> tweenParent;  ///< what is scaled
    TweenType tweenType = TweenType::scaleFromZero;
    float duration = 1;  ///< seconds
    SoundString soundToPlay;

private:
    void OnCreated() override;
    Engine::Vec3 ScaleWhen(bool tweened) const;

    Engine::Vec3 m_startScale{1};
    bool m_tweened = false;
};
