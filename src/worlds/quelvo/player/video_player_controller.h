#pragma once

#include "app_shell/ui/fullscreen_video.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace QUELVO {

/// The player's screen: its controls, its loading figure and its fullscreen mode.
class VideoPlayerController : public Engine::Behaviour, public QY::Interfaces::IFullscreenVideo {
public:
    static void Describe(Engine::Type<VideoPlayerController>& type);

    bool FillsScreen() const override { return m_isInFullscreen; }

    // Both are ignored while the picture is changing its size.
    void EnterFullscreen();
    void ExitFullscreen();
    /// For a few seconds.
    void ShowExitFullscreenButton();
    /// Puts the picture back in its frame at once.
    void AssignDefaultSizesForVideoScreen();

    void HideVideoControls();
    /// Unless the picture fills the screen.
    void ShowVideoControls();
    void OnFirstFrameReadyShowAndHideButtonsCallback();

    void OpenLoadingVideoCanvas();
    void CloseLoadingVideoCanvas();

    Engine::Ref<Engine::RectTransform> m_videoPlayerRectTransform;  ///< the picture
    Engine::Ref<Engine::RectTransform> m_parentCanvasRectTranform;  ///< gives the fullscreen size
    Engine::Ref<Engine::CanvasGroup> m_controllersCanvasGroup;
    Engine::Ref<Engine::SceneObject> m_playButton, m_pauseButton, m_enterFullscreenButton;

    // What only shows in fullscreen.
    Engine::Ref<Engine::CanvasGroup> m_hideMenusBackgroundGroup;
    Engine::Ref<Engine::Image> m_blackScreenBackground;
    Engine::Ref<Engine::SceneObject> m_showExitFullscreenButton;         ///< the tap area
    Engine::Ref<Engine::RectTransform> m_exitFullscreenButtonRectTrans;  ///< hides at minus its authored height

    Engine::Ref<Engine::SceneObject> m_loadingParentSceneObject;
    Engine::Ref<Engine::CanvasGroup> m_loadingBackground;
    Engine::Ref<Engine::SkeletonGraphic> loadingSkeleton;
    std::string m_loadingSkeletonAnimation = "animation";
    float m_loadingAlphaTarget = 0.25f;

private:
    void Wake() override;
    void Update() override;
    bool CanChangeSize() const { return !m_resizing && m_videoPlayerRectTransform->ActiveInHierarchy(); }
    void SetFullscreen(bool fullscreen);
    void ResizePicture(Engine::Vec2 size);
    void HideExitButton(float delay);

    bool m_isInFullscreen = false;
    Engine::Ref<Engine::Transform> m_videoPlayerParent;
    Engine::Vec2 m_videoPlayerSizeDelta{0};
    float m_exitButtonY = 0;
    Engine::Sequence m_resizing, m_loadingTweener;
};

}  // namespace QUELVO
