/*
 * Turns a press on a pulsing button into a scene change. OnTouchBegan decides whether the press
 * belongs to this button, OnTouchUpdated can only cancel it, and OnTouchEnded hands a press that
 * still holds to OnButtonClicked, which goes on through LoadScene to LoadSceneAsync. These checks
 * use the collider and the camera transform that FindCameraAsync sets, so until it has run no
 * press is recognised. SceneSelected is shared between selectors and lets one switch through at a
 * time.
 */
#include "worlds/simmerly/recipe_engine/simmerly_scene_selector.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/camera_rig_utility.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace {

constexpr int kCameraSearchFrames = 50;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.66f;
constexpr float kJumpUnitSeconds = 0.24f;
constexpr float kJumpForce = 1.2f;

/// A switch from any selector blocks every selector until the next scene's first one starts.
struct SceneSelected {
    bool m_sceneSelected = false;
};

}  // namespace

void SimmerlySceneSelector::Describe(Type<SimmerlySceneSelector>& type) {
    using Self = SimmerlySceneSelector;
    type.Field("sceneAddress", &Self::sceneAddress);
    type.Field("delayToLoadScene", &Self::delayToLoadScene);
    type.Field("distanceToEndTouch", &Self::distanceToEndTouch);
    type.Field("playButtonRend", &Self::playButtonRend);
    type.Field("playSprite", &Self::playSprite);
    type.Field("playSpriteClicked", &Self::playSpriteClicked);
    type.Field("OnLoadSceneEvent", &Self::OnLoadSceneEvent);
    type.Field("logButtonClicked", &Self::logButtonClicked);
    type.Field("analyticsButtonName", &Self::analyticsButtonName);
    type.Field("logLevelQuit", &Self::logLevelQuit);
    type.Field("logLevelComplete", &Self::logLevelComplete);
    type.Field("quitReason", &Self::quitReason);
    type.Operation("OnButtonClicked", &Self::OnButtonClicked);
}
ENGINE_REGISTER(SimmerlySceneSelector);

Task<> SimmerlySceneSelector::FindCameraAsync() {
    State<SceneSelected>().m_sceneSelected = false;
    m_collider2d = GetComponent<Collider>();
    if (!m_collider2d) Log::Error("{} - No collider assigned!", Name());
    int frames = 0;
    // The camera may not be active yet when the button starts, so the search asks again each
    // frame. Counting from 0 with <= allows up to 51 waits before it gives up.
    while (!CameraRigUtility::GetActiveVirtualCamera() && frames <= kCameraSearchFrames) {
        co_await NextFrame();
        ++frames;
    }
    if (const auto camera = CameraRigUtility::GetActiveVirtualCamera()) {
        cvcTransform = Ref<Transform>(&camera->GetTransform());
    } else {
        Log::Error("{}: no virtual camera was found", Path());
    }
}

void SimmerlySceneSelector::OnEnable() {
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
    // An old endless pulse has to end before the scale is reset, or it would go on writing the
    // scale. The new one swells from 1 to 1.25 in 0.66 s and shrinks back in the same time, 1.32 s
    // for a cycle.
    m_tweener.Kill();
    if (playButtonRend && playSprite) playButtonRend->SetSprite(playSprite);
    GetTransform().SetLocalEulerAngles(Vec3(0));
    GetTransform().SetLocalScale(1);
    m_tweener = Tweens::Scale(this, kPulseScale, kPulseSeconds).Easing(Ease::InOutSine).Loops(-1, Loop::Yoyo);
}

void SimmerlySceneSelector::OnDisable() { QY::TouchManager::RemoveTouchListener(this); }

Vec3 SimmerlySceneSelector::CameraPosition() const {
    // Without a camera there is no travel to measure, and no press is cut short by it.
    return cvcTransform ? cvcTransform->Position() : Vec3(0);
}

bool SimmerlySceneSelector::IsUnderFinger(Vec3 worldPos) {
    m_touchedCollider2D = Physics::OverlapPoint(Vec2(worldPos));
    // Without the first check, an unset collider would equal the empty result of a point over
    // nothing, and a touch beside the button would count as a press.
    return m_collider2d && m_touchedCollider2D == m_collider2d;
}

void SimmerlySceneSelector::OnTouchBegan(Vec3 worldPos) {
    m_touchedObject = IsUnderFinger(worldPos);
    if (m_touchedObject) {
        OnClickedUpdateSprite();
        m_startTouchCamPosition = CameraPosition();
    }
    m_dist = 0;
}

void SimmerlySceneSelector::OnTouchUpdated(Vec3 worldPos) {
    if (!m_touchedObject) return;
    m_dist = Distance(Vec2(m_startTouchCamPosition), Vec2(CameraPosition()));
    // With the default limit of 2, a camera that moves by (2, 0) keeps the press, while (1.5, 1.5)
    // is about 2.12 and ends it. A cancelled press stays cancelled even if the finger slides back.
    if (m_dist > distanceToEndTouch || !IsUnderFinger(worldPos)) {
        m_touchedObject = false;
        OnReleasedUpdateSprite();
    }
}

void SimmerlySceneSelector::OnTouchEnded(Vec3, float, float) {
    if (m_touchedObject) OnButtonClicked();
    m_touchedObject = false;
    m_touchedCollider2D = {};
}

void SimmerlySceneSelector::OnClickedUpdateSprite() {
    if (playButtonRend && playSpriteClicked) playButtonRend->SetSprite(playSpriteClicked);
}

void SimmerlySceneSelector::OnReleasedUpdateSprite() {
    if (playButtonRend && playSprite) playButtonRend->SetSprite(playSprite);
}

void SimmerlySceneSelector::OnButtonClicked() {
    Log::Info("Clicked element: {}", sceneAddress.Value());
    if (logButtonClicked) QY::EngineAnalyticsManager::SendEvent_ButtonClicked(analyticsButtonName);
    LoadScene();
}

void SimmerlySceneSelector::LoadScene() {
    const auto scenes = QY::ScenesManager::Instance();
    if (!scenes || !scenes->LoadSceneIsAllowed() || State<SceneSelected>().m_sceneSelected) return;
    // Set before the delayed task starts, so that a second press during delayToLoadScene is turned
    // away.
    State<SceneSelected>().m_sceneSelected = true;
    // The pulse can stand anywhere up to 1.25 at this moment; ending it and going back to 1 lets
    // the jump start from the normal size.
    m_tweener.Kill();
    GetTransform().SetLocalScale(1);
    TweenQYExtensions::DOJumpSequence(this, kJumpUnitSeconds, kJumpForce);
    QY::SoundManager::Settings()->PlayGoBackButtonSound();
    // If both flags are set, the quit event wins and no completion is sent.
    if (logLevelQuit) {
        QY::EngineAnalyticsManager::SendEvent_LevelQuit(quitReason);
    } else if (logLevelComplete) {
        QY::EngineAnalyticsManager::SendEvent_LevelComplete();
    }
    OnLoadSceneEvent.Invoke();
    StartTask(LoadSceneAsync());
}

Task<> SimmerlySceneSelector::LoadSceneAsync() {
    // The address is read after this wait, so a change made to it in the meantime still counts.
    if (delayToLoadScene > 0) co_await Seconds(delayToLoadScene);
    QY::ScenesManager::Instance()->FadeAndLoadScene(sceneAddress.Value(), true, false, true, true);
}
