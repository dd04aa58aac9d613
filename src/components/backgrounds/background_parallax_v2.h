#pragma once

#include <vector>

#include "components/backgrounds/background_parallax_v2_layer_data.h"

/// An endless background for a camera that roams. The layers below it follow a share of the camera's motion, and
/// blocks that fall behind leap ahead.
class BackgroundParallaxV2 : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BackgroundParallaxV2>& type);

    /// Once the camera is in its place. Only the first call counts.
    void Init();
    const std::vector<Engine::Ref<BackgroundParallaxV2LayerData>>& GetLayers() const { return m_layers; }
    void PlayParallax(bool play) { m_playing = play; }
    void PauseParallaxXTime(float time);

    bool usePerspectiveCam = false;  ///< depth gives the parallax, and blocks only loop
    /// Blocks make this many sixtieths of their shift, and never catch up the rest: at 60, forces mean what they say.
    float smoothing = 1;
    Engine::Ref<Engine::Transform> globalMapStart;  ///< for layers with custom ends that name none
    Engine::Ref<Engine::Transform> globalMapEnd;
    bool initAtStart = true;
    bool initAfterTime = false;
    float timeToInit = 1.5f;            ///< seconds
    bool repositionOnDistance = false;  ///< checks the loops by the camera's travel, and not by time
    float distanceToReposition = 0.2f;
    float timeToLoop = 1.5f;        ///< seconds
    bool ocludeOnDistance = false;  ///< deactivates far blocks
    float distanceToStartOclusion = 30;

private:
    void Start() override;
    void LateUpdate() override;
    void Follow(Engine::Vec2 camera);
    void ShiftBlocks(Engine::Vec2 cameraShift);
    void RepositionLoopPieces(Engine::Vec2 camera);

    std::vector<Engine::Ref<BackgroundParallaxV2LayerData>> m_layers;
    Engine::RoutineHandle m_timedPause;
    Engine::Vec2 m_previousCamPos{0};
    float m_lastRepositionX = 0;
    float m_loopTimer = 0;
    bool m_goingForward = false;
    bool m_init = false;
    bool m_playing = true;
};
