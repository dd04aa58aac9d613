#pragma once

#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"

namespace ZEPHYRO {

/// The usual start of a mission: the camera shows the spot from afar while the plane is drawn in, the character
/// jumps, the camera closes in as the plane arrives, and the mission's tool pops up.
class ZephyroMapEventStartBasicAnimation : public ZephyroMapEventAnimation {
public:
    static void Describe(Engine::Type<ZephyroMapEventStartBasicAnimation>& type);

    Engine::Sequence PlayJumpSequence(float jumpDuration, float startDelay);
    void OnMainCharacterFinished();
    void TweenVoid() { TweenTool(); }

    bool useAsyncAnimation = true;
    Engine::Ref<Engine::Transform> startAnimationCameraPosition;
    Engine::Ref<Engine::Transform> customPlayerFocusAnimationPosition;
    SoundString outlineObjectSound;
    float camMoveSmoothTime = 0.5f;
    float camPlayerFocusTargetSize = 4;
    float startAnimationDelay = 0;
    float playerJumpDelay = 1;
    bool stopPlayerAtStartAnim = true;

private:
    void PlayInternal(Finished onFinished) override;
    Engine::Routine Sweep(Finished onFinished);

    bool m_isPlaying = false;
};

}  // namespace ZEPHYRO
