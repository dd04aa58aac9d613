#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// Feeds the height up to which a sandcastle shows ("_YClip", 0 to 1) to its renderer and any others that go with it,
/// writing only when the height has changed.
class SandCastleShaderController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SandCastleShaderController>& type);

    void SetYPosition(float y);
    void UpdateYPosition();
    /// Raises it from nothing to whole.
    void AnimateCastle(float time, float delay, std::function<void()> onComplete = {});

    Engine::Ref<Engine::Renderer> rend;  ///< its own
    std::vector<Engine::Ref<Engine::Renderer>> secondaryRenderers;
    float yCastleAmount = 0;
    bool startHidden = false;  ///< kept for the data

private:
    void Start() override;
    void Update() override;

    float lastYCastle = -1;
};
