#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class RawImage;
}

// Small motions of UI elements, for scene data to set going.
namespace DM {

/// Pulses its element's scale from `StartTween` until `EndTween`.
class UIBump : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UIBump>& type);

    void StartTween();
    void EndTween();

    Engine::Vec3 targetScale{1};
    float bumpTime = 1;       ///< seconds each way
    bool startTween = false;  ///< these two do the same in the next frame, for animators to key
    bool stopTween = false;

private:
    void Update() override;

    Engine::Tween m_pulse;
};

/// Scrolls the texture of the raw image on its object.
class MoveUIImage : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MoveUIImage>& type);

    Engine::Vec2 speed{0.01f, 0};  ///< widths and heights of the texture in a second

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::RawImage> image;
    Engine::Vec2 texOffset{0};
};

/// Slides its panel up into place from below, and then rocks it gently.
class MoveTobrikPanelToPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MoveTobrikPanelToPosition>& type);

    bool constantRotation = true;
    float tweenTime = 1.5f;  ///< seconds
    float delay = 2;

private:
    void Start() override;
    void Rock();
};

/// Slides its panel to where `displayReference` is, and back.
class DeletePanelController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DeletePanelController>& type);

    void Display();
    void Hide();

    Engine::Ref<Engine::Transform> displayReference;
    float displayDuration = 0.5f;  ///< seconds
    float hideDuration = 0.5f;

private:
    void Start() override { m_startPosition = GetTransform().Position(); }

    Engine::Vec3 m_startPosition{0};
};

}  // namespace DM
