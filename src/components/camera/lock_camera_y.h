#pragma once

#include "engine/camera/camera_extension.h"

/// Holds its virtual camera at one height.
class LockCameraY : public Engine::CameraExtension {
public:
    static void Describe(Engine::Type<LockCameraY>& type);

    void SetCurrentYPos(float y) { m_currentYPos = y; }
    float GetCurrentYPos() const { return m_currentYPos; }
    /// With the rise for a narrow screen.
    float GetRealCurrentYPos() const { return m_currentYPos + (m_inBigRatio ? 0 : sumSizeSmallRatio); }

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::CameraStage stage, Engine::CameraState& state,
                                   float deltaTime) override;

    float startYPosition = 4;
    float sumSizeSmallRatio = 0;  ///< added on screens narrower than 16:9

private:
    void Start() override;

    float m_currentYPos = 0;
    bool m_inBigRatio = false;
};
