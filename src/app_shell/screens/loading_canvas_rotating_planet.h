#pragma once

#include <vector>

#include "framework/scenes/loading_canvas_base.h"

namespace Engine {
class Graphic;
class RectTransform;
}  // namespace Engine

/// The loading screen: a backdrop wipes in, and a little truck drives on a turning planet.
class LoadingCanvasRotatingPlanet : public LoadingCanvasBase {
public:
    static void Describe(Engine::Type<LoadingCanvasRotatingPlanet>& type);

    Engine::Task<> PlayLoadingCanvas() override { return Show(0, fadeTimeUnit); }
    Engine::Task<> PlayLoadingCanvasWithoutFadeIn() override { return Show(1, 0.1f); }
    /// A show that begins meanwhile takes over the picture, and this still ends on time.
    Engine::Task<> StopLoadingCanvasAsync() override;

    Engine::Ref<Engine::Graphic> backgroundImage;  ///< its material's "_MaskValue" reveals it from 0 to 1
    Engine::Ref<Engine::Transform> graphicsParent;
    Engine::Ref<Engine::RectTransform> planetRt;
    Engine::Ref<Engine::RectTransform> hexleyRt;
    std::vector<Engine::Ref<Engine::Transform>> wheels;

private:
    void Wake() override;
    Engine::Task<> Show(float maskFrom, float maskSeconds);
    void PlayAnimationTweens();
    void StopAnimationTweens();

    Engine::Vec2 hexleyAnchoredPosStart{0};
    bool m_playing = false;
    int m_shows = 0;
};
