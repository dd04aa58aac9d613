/*
 * Moves one video picture between its place in the menu and the full screen, and drives what
 * surrounds it: controls, backdrops, exit button and loading screen. Wake records the picture's
 * parent and size and the exit button's height, and the later moves return to these. SetFullscreen
 * changes state, input and parent at once, while the tweens started after it only let the looks
 * catch up. Code that asks for the state during a resize therefore gets the new one.
 */
#include "worlds/quelvo/player/video_player_controller.h"

#include "engine/input/input.h"

using namespace Engine;

namespace QUELVO {
namespace {

constexpr float kResizeSeconds = 0.7f;
constexpr float kEnterFadeSeconds = 0.33f;
// Delay and fade add up to the 0.7 s of the resize, so the controls are fully back just as the
// picture comes to rest.
constexpr float kExitFadeSeconds = 0.3f, kExitFadeDelaySeconds = 0.4f;
constexpr float kButtonInSeconds = 0.6f, kButtonStaySeconds = 4, kButtonOutSeconds = 0.4f, kButtonOvershoot = 2.3f;
constexpr float kLoadingFadeSeconds = 0.25f, kLoadingFigureSeconds = 0.8f;

// Goes on from the alpha that the subject has now. The old tween is killed first, or a pending
// FadeOut would still deactivate the subject at its end. Activation does not wait for the delay.
template <class T>
void FadeIn(Ref<T> subject, float seconds, float delay = 0) {
    Tweens::Kill(subject);
    subject->SetActive(true);
    Tweens::Fade(subject, 1, seconds).Delay(delay).Easing(Ease::InOutSine);
}

// The subject stays active until it is fully faded: with a delay of 0.4 s and a fade of 0.3 s it
// is switched off after 0.7 s.
template <class T>
void FadeOut(Ref<T> subject, float seconds, float delay = 0) {
    Tweens::Kill(subject);
    Tweens::Fade(subject, 0, seconds).Delay(delay).Easing(Ease::InOutSine).OnComplete(subject, [subject] {
        subject->SetActive(false);
    });
}

}  // namespace

void VideoPlayerController::Describe(Type<VideoPlayerController>& type) {
    using Self = VideoPlayerController;
    type.Field("m_videoPlayerRectTransform", &Self::m_videoPlayerRectTransform).Required();
    type.Field("m_parentCanvasRectTranform", &Self::m_parentCanvasRectTranform).Required();
    type.Field("m_controllersCanvasGroup", &Self::m_controllersCanvasGroup).Required();
    type.Field("m_playButton", &Self::m_playButton).Required();
    type.Field("m_pauseButton", &Self::m_pauseButton).Required();
    type.Field("m_enterFullscreenButton", &Self::m_enterFullscreenButton).Required();
    type.Field("m_hideMenusBackgroundGroup", &Self::m_hideMenusBackgroundGroup).Required();
    type.Field("m_blackScreenBackground", &Self::m_blackScreenBackground).Required();
    type.Field("m_showExitFullscreenButton", &Self::m_showExitFullscreenButton).Required();
    type.Field("m_exitFullscreenButtonRectTrans", &Self::m_exitFullscreenButtonRectTrans).Required();
    type.Field("m_loadingParentSceneObject", &Self::m_loadingParentSceneObject).Required();
    type.Field("m_loadingBackground", &Self::m_loadingBackground).Required();
    type.Field("loadingSkeleton", &Self::loadingSkeleton).Required();
    type.Field("m_loadingSkeletonAnimation", &Self::m_loadingSkeletonAnimation);
    type.Field("m_loadingAlphaTarget", &Self::m_loadingAlphaTarget);
    type.Operation("EnterFullscreen", &Self::EnterFullscreen);
    type.Operation("ExitFullscreen", &Self::ExitFullscreen);
    type.Operation("ShowExitFullscreenButton", &Self::ShowExitFullscreenButton);
    type.Operation("AssignDefaultSizesForVideoScreen", &Self::AssignDefaultSizesForVideoScreen);
    // Ends a running resize at once, with the picture at the size it was heading for.
    type.Operation("SetFullscreenChangingToFalse", [](Self& self) { self.m_resizing.Complete(); });
    type.Operation("HideVideoControls", &Self::HideVideoControls);
    type.Operation("ShowVideoControls", &Self::ShowVideoControls);
    type.Operation("OnFirstFrameReadyShowAndHideButtonsCallback", &Self::OnFirstFrameReadyShowAndHideButtonsCallback);
    type.Operation("OpenLoadingVideoCanvas", &Self::OpenLoadingVideoCanvas);
    type.Operation("CloseLoadingVideoCanvas", &Self::CloseLoadingVideoCanvas);
}
ENGINE_REGISTER(VideoPlayerController);

void VideoPlayerController::Wake() {
    m_videoPlayerParent = m_videoPlayerRectTransform->Parent();
    // Has to be read before the first resize, since ExitFullscreen returns the picture to this
    // size.
    m_videoPlayerSizeDelta = m_videoPlayerRectTransform->SizeDelta();
    m_exitButtonY = m_exitFullscreenButtonRectTrans->AnchoredPosition().y;
    // The hidden place is the shown one mirrored: a button laid out at y 60 waits at -60.
    m_exitFullscreenButtonRectTrans->SetAnchoredY(-m_exitButtonY);
    m_exitFullscreenButtonRectTrans->SetActive(false);
    m_blackScreenBackground->SetActive(false);
    HideVideoControls();
}

// A held key asks again on every frame; once one call has left fullscreen, the later ones return
// early.
void VideoPlayerController::Update() {
    // A frame later, so that the quit prompt still finds the video in fullscreen and leaves this key press alone.
    if (m_isInFullscreen && Input::KeyHeld(Key::Escape)) CallAfter(0, [this] { ExitFullscreen(); });
}

void VideoPlayerController::EnterFullscreen() {
    if (m_isInFullscreen || !CanChangeSize()) return;
    // The parent changes before the resize begins, so that the picture's anchored position is
    // tweened within the parent where it will stay.
    SetFullscreen(true);
    FadeIn(m_blackScreenBackground, kEnterFadeSeconds);
    FadeIn(m_hideMenusBackgroundGroup, kEnterFadeSeconds);
    FadeOut(m_controllersCanvasGroup, kEnterFadeSeconds);
    // The canvas is measured once, here; a change of its size during fullscreen is not followed.
    ResizePicture(m_parentCanvasRectTranform->Size());
}

void VideoPlayerController::ExitFullscreen() {
    if (!m_isInFullscreen || !CanChangeSize()) return;
    SetFullscreen(false);
    // Drops a pending show or hide, so that the button leaves now and not after its usual stay.
    Tweens::Kill(m_exitFullscreenButtonRectTrans);
    HideExitButton(0);
    FadeOut(m_blackScreenBackground, kExitFadeSeconds);
    FadeOut(m_hideMenusBackgroundGroup, kExitFadeSeconds, kExitFadeDelaySeconds);
    FadeIn(m_controllersCanvasGroup, kExitFadeSeconds, kExitFadeDelaySeconds);
    ResizePicture(m_videoPlayerSizeDelta);
}

// Puts the picture back into the menu without a visible resize. A running resize is finished
// first, then ExitFullscreen starts its own, which is finished in turn. The handle is emptied in
// between, so the last call has nothing to complete when the picture was not in fullscreen.
void VideoPlayerController::AssignDefaultSizesForVideoScreen() {
    m_resizing.Complete();
    m_resizing = {};
    ExitFullscreen();
    m_resizing.Complete();
}

void VideoPlayerController::SetFullscreen(bool fullscreen) {
    m_isInFullscreen = fullscreen;
    m_enterFullscreenButton->SetActive(!fullscreen);
    m_showExitFullscreenButton->SetActive(fullscreen);
    // Input changes over ahead of the fades, so controls that are still fading out cannot be
    // pressed.
    m_controllersCanvasGroup->interactable = !fullscreen;
    m_hideMenusBackgroundGroup->interactable = fullscreen;
    m_videoPlayerRectTransform->SetParent(fullscreen ? Ref<Transform>(GetTransform()) : m_videoPlayerParent);
    // The picture comes back ahead of its siblings, so that in a UI drawn in sibling order they
    // appear over it.
    if (!fullscreen) m_videoPlayerRectTransform->SetAsFirstSibling();
}

// Position and size change together. The goal is the anchored position (0, 0) in the menu as well
// as in fullscreen, so the picture must be laid out there in the scene; only the size differs.
void VideoPlayerController::ResizePicture(Vec2 size) {
    m_resizing =
        Tweens::NewSequence(this)
            .Append(Tweens::MoveAnchored(m_videoPlayerRectTransform, Vec2(0), kResizeSeconds).Easing(Ease::InOutSine))
            .Join(Tweens::Resize(m_videoPlayerRectTransform, size, kResizeSeconds).Easing(Ease::InOutSine));
}

void VideoPlayerController::ShowExitFullscreenButton() {
    if (!m_isInFullscreen) return;
    // A further call while the button shows cancels the pending hide and starts the stay anew.
    Tweens::Kill(m_exitFullscreenButtonRectTrans);
    m_exitFullscreenButtonRectTrans->SetActive(true);
    Tweens::MoveAnchoredY(m_exitFullscreenButtonRectTrans, m_exitButtonY, kButtonInSeconds)
        .Easing(Ease::OutBack, kButtonOvershoot);
    // The delay counts from now, not from the button's arrival: it moves in for 0.6 s, rests for
    // 3.4 s and starts to leave at 4 s.
    HideExitButton(kButtonStaySeconds);
}

// Kills no earlier tween itself, because in ShowExitFullscreenButton it has to wait beside the one
// that brings the button in. Callers must clear older tweens first.
void VideoPlayerController::HideExitButton(float delay) {
    Tweens::MoveAnchoredY(m_exitFullscreenButtonRectTrans, -m_exitButtonY, kButtonOutSeconds)
        .Delay(delay)
        .Easing(Ease::InBack, kButtonOvershoot)
        .OnComplete(this, [this] { m_exitFullscreenButtonRectTrans->SetActive(false); });
}

void VideoPlayerController::HideVideoControls() {
    // A fade still running would raise the alpha again after the controls are hidden.
    Tweens::Kill(m_controllersCanvasGroup);
    m_controllersCanvasGroup->alpha = 0;
    m_controllersCanvasGroup->SetActive(false);
}

void VideoPlayerController::ShowVideoControls() {
    // Ignored in fullscreen, where the controls stay away; ExitFullscreen fades them in by itself.
    if (!m_isInFullscreen) FadeIn(m_controllersCanvasGroup, kExitFadeSeconds);
}

void VideoPlayerController::OnFirstFrameReadyShowAndHideButtonsCallback() {
    m_playButton->SetActive(false);
    m_pauseButton->SetActive(true);
}

void VideoPlayerController::OpenLoadingVideoCanvas() {
    // A closing sequence left running would deactivate the loading screen that is being opened
    // here.
    m_loadingTweener.Kill();
    m_loadingBackground->alpha = 0;
    m_loadingParentSceneObject->SetActive(true);
    loadingSkeleton->SetAnimation(0, m_loadingSkeletonAnimation, true);
    // The figure grows from nothing on each opening, even when the last one was broken off
    // halfway.
    loadingSkeleton->GetTransform().SetLocalScale(0);
    m_loadingTweener =
        Tweens::NewSequence(this)
            .Append(
                Tweens::Fade(m_loadingBackground, m_loadingAlphaTarget, kLoadingFadeSeconds).Easing(Ease::InOutSine))
            .Join(Tweens::Scale(loadingSkeleton, 1.f, kLoadingFigureSeconds).Easing(Ease::OutBack));
}

void VideoPlayerController::CloseLoadingVideoCanvas() {
    if (!m_loadingParentSceneObject->ActiveSelf()) return;
    // An opening still under way is broken off, and the closing goes on from the alpha and scale
    // it has reached.
    m_loadingTweener.Kill();
    // The backdrop is clear after 0.25 s, but the parent stays active for the 0.8 s that the
    // figure takes to shrink, as the call waits for the longer of the two.
    m_loadingTweener = Tweens::NewSequence(this)
                           .Append(Tweens::Fade(m_loadingBackground, 0, kLoadingFadeSeconds).Easing(Ease::InOutSine))
                           .Join(Tweens::Scale(loadingSkeleton, 0.f, kLoadingFigureSeconds).Easing(Ease::InBack))
                           .Call(this, [this] { m_loadingParentSceneObject->SetActive(false); });
}

}  // namespace QUELVO
