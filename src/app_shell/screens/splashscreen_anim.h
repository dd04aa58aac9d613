#pragma once

#include "engine/scene/behaviour.h"
#include "framework/scenes/splash_screen.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Graphic;
}  // namespace Engine

/// The first thing that the child sees: the mascot grows and fades, and the backdrop stays until the first scene is
/// there.
class SplashscreenAnim : public Engine::Behaviour, public QY::Interfaces::ISplashScreen {
public:
    static void Describe(Engine::Type<SplashscreenAnim>& type);

    /// Each listener is called once.
    static Engine::Event<>& OnSplashScreenFinished();

    bool IsFinished() const { return m_finished; }
    bool HasFinished() const override { return m_finished; }
    void AddOnFinishedListener(Engine::Callback<> listener) override {
        OnSplashScreenFinished().Add(std::move(listener));
    }
    void OnSplashScreenAnimationFinished();

    Engine::Ref<Engine::CanvasGroup> splashscreenGroup;
    Engine::Ref<Engine::Graphic> ozzimar;  ///< the mascot
    Engine::Ref<Engine::Camera> cam;

private:
    void Start() override { StartRoutine(Play()); }
    Engine::Routine Play();

    bool m_finished = false;
};
