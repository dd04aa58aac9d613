/*
 * Drives the submarine's skeletal animation on two separate tracks, so that a change of face
 * leaves the propeller turning. PlayerMovementMarisel asks for the walk or idle loop as it starts
 * and stops, and PlayerCustomizationMarisel changes the skin on the same skeleton. Two flags
 * remember what has been asked for, so that a repeated request does not restart its clip. A scene
 * load asks for the idle face and the idle propeller again.
 */
#include "worlds/marisel/map/player/player_animation_marisel.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/marisel/map/player/player_wave_marisel.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kPropellerMix = 0.01f;  // seconds

}  // namespace

void PlayerAnimationMarisel::Describe(Type<PlayerAnimationMarisel>& type) {
    type.Field("skeleton", &PlayerAnimationMarisel::skeleton);
    type.Field("particles", &PlayerAnimationMarisel::particles);
    type.Operation("PlayHexleyHappyFaceAnimation", &PlayerAnimationMarisel::PlayHexleyHappyFaceAnimation);
    type.Operation("PlayHexleySadFaceAnimation", &PlayerAnimationMarisel::PlayHexleySadFaceAnimation);
    type.Operation("PlayHexleyWinkAnimation", &PlayerAnimationMarisel::PlayHexleyWinkAnimation);
}
ENGINE_REGISTER(PlayerAnimationMarisel);

void PlayerAnimationMarisel::Wake() { m_isWalking = !m_isWalking; }

void PlayerAnimationMarisel::Start() {
    QY::ScenesManager::OnSceneLoaded().Add(this, &PlayerAnimationMarisel::OnSceneLoaded);
    // The active scene may have finished loading before this listener was added, so it is handled
    // by hand.
    if (const auto scene = Scenes::Active()) OnSceneLoaded(scene->Name());
}

void PlayerAnimationMarisel::OnDestroy() { QY::ScenesManager::OnSceneLoaded().Remove(this); }

Ref<SkeletonAnimation> PlayerAnimationMarisel::FindSkeleton() {
    // The first match is kept in the field, so later calls skip the search. A skeleton on this
    // object wins over one in a child.
    if (!skeleton) skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) skeleton = GetComponentInChildren<SkeletonAnimation>(Inactive::Include);
    return skeleton;
}

void PlayerAnimationMarisel::OnSceneLoaded(const std::string& sceneName) {
    if (Constants::SceneNames::IsMap(sceneName)) {
        if (!TopWave) TopWave = FindComponent<PlayerWaveMarisel>(Inactive::Include);
        // Raised so that the hide call below gets past its own guard and really sets the idle
        // face.
        m_questionMarkActive = true;
    }
    FindSkeleton();
    HideEnteredActiveAnimationZone(false);
    SetHexleyIdleFaceAnimation();
    SetHexleyIdleLoopAnimation();
}

void PlayerAnimationMarisel::SetHexleyWalkLoopAnimation() {
    if (m_isWalking) return;
    m_isWalking = true;
    if (!FindSkeleton()) return Log::Error("Player Animation not found!");
    skeleton->SetEmptyAnimation(kPropellerTrack, kPropellerMix);
    // The start clip runs once and the loop is queued behind it; the idle request mirrors this
    // with the opposite clips.
    skeleton->SetAnimation(kPropellerTrack, m_heliceOffToOn, false);
    skeleton->AddAnimation(kPropellerTrack, m_heliceOn, true);
    if (particles) particles->Play();
}

void PlayerAnimationMarisel::SetHexleyIdleLoopAnimation() {
    // Placed before the guard, so the particles stop even when the propeller is already idle.
    if (particles) particles->Stop();
    if (!m_isWalking) return;
    m_isWalking = false;
    if (!FindSkeleton()) return Log::Error("The submarine's skeletal animation is missing: the propeller cannot stop");
    skeleton->SetEmptyAnimation(kPropellerTrack, kPropellerMix);
    skeleton->SetAnimation(kPropellerTrack, m_heliceOnToOff, false);
    skeleton->AddAnimation(kPropellerTrack, m_heliceOff, true);
}

void PlayerAnimationMarisel::SetHexleyIdleFaceAnimation() {
    if (FindSkeleton()) skeleton->SetAnimation(kFaceTrack, m_idleFace, true);
}

void PlayerAnimationMarisel::PlayHexleyFaceAnimation(const std::string& name) {
    if (!FindSkeleton()) return;
    skeleton->SetAnimation(kFaceTrack, name, false);
    skeleton->AddAnimation(kFaceTrack, m_idleFace, true);
}

void PlayerAnimationMarisel::ShowEnteredActiveAnimationZone() {
    if (m_questionMarkActive) return;
    m_questionMarkActive = true;
    if (FindSkeleton()) skeleton->SetAnimation(kFaceTrack, m_primaryAnimationNear, true);
}

void PlayerAnimationMarisel::HideEnteredActiveAnimationZone(bool) {
    // Without this guard, a hide request with nothing showing would cut off a happy or sad face
    // before its end.
    if (!m_questionMarkActive) return;
    m_questionMarkActive = false;
    if (FindSkeleton()) skeleton->SetAnimation(kFaceTrack, m_idleFace, true);
}

void PlayerAnimationMarisel::ChangeSkin(const std::string& skinName) {
    if (FindSkeleton()) skeleton->SetSkin(skinName);
}

void PlayerAnimationMarisel::ChangeParticlesTexture(Ref<Texture>) {}

}  // namespace WX
