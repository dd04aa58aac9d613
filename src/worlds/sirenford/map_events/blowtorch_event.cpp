/*
 * Drives a repair by blowtorch as a small state machine, advanced once per event update. Setup
 * finds the passer-by and prepares the scar; after a camera delay the torch jumps in and only then
 * starts to listen for touches. Touches set whether the torch is held, while the update turns it,
 * tests the flame against the scar and fades the scar. The scar's alpha is itself the progress: at
 * zero the torch leaves, and after a last delay the event ends.
 */
#include "worlds/sirenford/map_events/blowtorch_event.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr int kScarOrder = -18;
constexpr float kTurnSeconds = 0.2f, kFollowSeconds = 0.2f;
constexpr float kPulseScale = 1.25f, kPulseSeconds = 0.25f;
constexpr float kLoopGlide = 1, kRepairStopSeconds = 0.8f, kTorchStopSeconds = 1.5f;

// The result can be null, so callers test it before they change the volume.
LoopSoundRef StartLoop(const SoundString& sound, float volume) {
    LoopSoundRef loop = sound.PlayAsLoopSound(0, 1, 0.5f, true);
    if (loop) loop->SetTargetVolume(volume);
    return loop;
}

}  // namespace

void GameEventBlowtorchSirenford::Describe(Type<GameEventBlowtorchSirenford>& type) {
    using Self = GameEventBlowtorchSirenford;
    type.Base<GameEventWithNPC>();
    type.Field("m_sweatParticlesTransformRef", &Self::m_sweatParticlesTransformRef);
    type.Field("blowtorch", &Self::blowtorch).Required();
    type.Field("blowtorchStart", &Self::blowtorchStart).Required();
    type.Field("flameCollider", &Self::flameCollider).Required();
    type.Field("flameParticles", &Self::flameParticles);
    type.Field("healParticles", &Self::healParticles);
    type.Field("scarSprite", &Self::scarSprite);
    type.Field("touchMinDistance", &Self::touchMinDistance);
    type.Field("blowtorchTweenTime", &Self::blowtorchTweenTime);
    type.Field("scarFadeSpeed", &Self::scarFadeSpeed);
    type.Field("firstCameraDelay", &Self::firstCameraDelay);
    type.Field("endCameraDelay", &Self::endCameraDelay);
    type.Field("sfxBlowtorchAppears", &Self::sfxBlowtorchAppears);
    type.Field("sfxTakeBlowtorch", &Self::sfxTakeBlowtorch);
    type.Field("sfxGoodFeedback", &Self::sfxGoodFeedback);
    type.Field("sfxUsingLoopSound", &Self::sfxUsingLoopSound);
    type.Field("sfxRepairLoopSound", &Self::sfxRepairLoopSound);
    type.Field("blowtorchCamera", &Self::blowtorchCamera);
    type.Field("m_noiseCVCController", &Self::m_noiseCVCController);
}
ENGINE_REGISTER(GameEventBlowtorchSirenford);

void GameEventBlowtorchSirenford::InitEvent() { StartTask(SetUp()); }

// Runs as a task because the passer-by may not be there yet. If it stops early, the scar
// references stay null, which the update tests before using them.
Routine GameEventBlowtorchSirenford::SetUp() {
    const Ref<Transform> npc = co_await LookUpNPC(true);
    if (!npc) co_return;
    pnjEventData = npc->GetComponentInChildren<SirenfordEventNPCData>();
    if (!pnjEventData) co_return Log::Error("No event data, assign in NPC ({})", Path());
    scarRenderer = pnjEventData->scratchSprite;
    if (scarRenderer) {
        scarRenderer->SetSprite(scarSprite);
        // The repair counts down from this alpha, so it has to start full.
        scarRenderer->SetAlpha(1);
        scarRenderer->sortingLayer = SortingLayer::Player;
        scarRenderer->order = kScarOrder + 40;  // in front of the passer-by's own pictures, which are on Default
        scarTransform = scarRenderer->GetTransform();
        if (healParticles) healParticles->GetTransform().SetPosition(scarTransform->Position());
    }
    co_await NextFrame();
    if (m_sweatParticlesTransformRef) {
        // The data is tested again because a frame has passed since it was found.
        if (!pnjEventData || !pnjEventData->sweatParticlesTransform) Log::Error("No sweat particles ref found");
        m_sweatParticlesTransformRef->Assign(pnjEventData ? pnjEventData->sweatParticlesTransform : nullptr);
    }
    // At zero size the torch stays unseen until ShowBlowtorch grows it.
    if (blowtorch) blowtorch->SetLocalScale(0);
}

void GameEventBlowtorchSirenford::OnEventStartedInternal() {
    // One timer serves both the delay before the torch appears and the delay before the end, so it
    // is cleared ahead of each.
    elapsedTime = 0;
    if (blowtorchCamera) CameraRigUtility::MoveToTopAndSetActive(blowtorchCamera);
    currentStep = EventStep::toFirstCamPosition;
}

void GameEventBlowtorchSirenford::ShowBlowtorch() {
    sfxBlowtorchAppears.Play();
    // Growth and jump are joined, so they run together for the same time. Touch is opened only on
    // completion, so the torch can't be grabbed in flight.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(blowtorch, 1.f, blowtorchTweenTime).Easing(Ease::OutBack))
        .Join(Tweens::Jump(blowtorch, blowtorchStart->Position(), 2.5f, 1, blowtorchTweenTime))
        .OnComplete(this, [this] {
            // The pulse goes from 1 to 1.25 and back in half a second, endlessly. It is kept in a
            // field so that it can pause while the torch is held and be killed before the torch
            // shrinks.
            m_pompeScaleLoopTweener = Tweens::Scale(blowtorch, kPulseScale, kPulseSeconds)
                                          .Easing(Ease::InOutSine)
                                          .Loops(kForever, Loop::Yoyo);
            QY::TouchManager::AddTouchListener(this);
            SetAllowTouch(true);
        });
}

// Turns the loop down instead of stopping it, so the next contact can raise the same sound again.
// It runs on every update in which a held torch misses the scar, and the flag limits the volume
// change to the first of them.
void GameEventBlowtorchSirenford::QuietRepair() {
    if (m_repairSMLoopSound && m_playingRepairSound) m_repairSMLoopSound->SetTargetVolume(0);
    m_playingRepairSound = false;
    if (healParticles) healParticles->Stop();
}

void GameEventBlowtorchSirenford::OnEventUpdateInternal() {
    switch (currentStep) {
        case EventStep::toFirstCamPosition:
            elapsedTime += Time::Delta();
            if (elapsedTime <= firstCameraDelay) return;
            elapsedTime = 0;
            ShowBlowtorch();
            currentStep = EventStep::usingBlowtorch;
            return;
        case EventStep::usingBlowtorch: {
            if (!blowtorchEnabled || !scarTransform || !scarRenderer) return;
            const Vec2 away = Vec2(scarTransform->Position()) - Vec2(blowtorch->Position());
            // The angle is measured from the torch to the scar: a scar one unit right and one unit
            // up gives 45 degrees. A short turn is started on each update, so the nozzle keeps
            // following as the torch moves.
            Tweens::Rotate(blowtorch, glm::degrees(std::atan2(away.y, away.x)), kTurnSeconds);
            if (flameCollider->Contains(Vec2(scarTransform->Position()))) {
                // Only the first update of a contact touches the sound; the flag holds until the
                // flame leaves the scar or the torch is let go.
                if (!m_playingRepairSound) {
                    if (m_repairSMLoopSound) {
                        m_repairSMLoopSound->SetTargetVolume(sfxRepairLoopSound.Volume);
                    } else {
                        m_repairSMLoopSound = StartLoop(sfxRepairLoopSound, sfxRepairLoopSound.Volume);
                    }
                    m_playingRepairSound = true;
                }
                // Takes off speed times frame time: at speed 1, a full scar needs one second of
                // contact in total. Leaving the scar keeps the progress, since alpha is never
                // raised again here.
                scarRenderer->SetAlpha(std::clamp(scarRenderer->color.a - scarFadeSpeed * Time::Delta(), 0.f, 1.f));
                if (healParticles && !healParticles->IsEmitting()) healParticles->Play();
            } else {
                QuietRepair();
            }
            if (scarRenderer->color.a > 0) return;
            elapsedTime = 0;
            // Set before hiding the torch, so that OnTouchBegan refuses to pick it up again.
            currentStep = EventStep::ended;
            HideBlowtorch();
            if (healParticles) healParticles->Stop();
            // HideBlowtorch has already turned this loop down through Release; here it is stopped
            // for good and the reference dropped.
            if (m_repairSMLoopSound) m_repairSMLoopSound->Stop(true, kRepairStopSeconds);
            m_repairSMLoopSound = {};
            return;
        }
        case EventStep::ended:
            elapsedTime += Time::Delta();
            if (elapsedTime <= endCameraDelay) return;
            // Moving on first means that later updates do nothing and EndEvent is called once.
            currentStep = EventStep::waiting;
            EndEvent();
            elapsedTime = 0;
            return;
        case EventStep::waiting:
            return;
    }
}

void GameEventBlowtorchSirenford::OnTouchBegan(Vec3 worldPos) {
    // Depth is ignored. With a reach of 1, a touch exactly one unit away is already too far.
    if (glm::distance(Vec2(worldPos), Vec2(blowtorch->Position())) >= touchMinDistance) return;
    if (currentStep != EventStep::usingBlowtorch) return;
    blowtorchEnabled = true;
    // The first grab starts the loop; later grabs raise the one that Release turned down.
    if (m_torchSMLoopSound) {
        m_torchSMLoopSound->SetTargetVolume(1);
    } else {
        m_torchSMLoopSound = sfxUsingLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
        if (m_torchSMLoopSound) m_torchSMLoopSound->SetTargetValues(1, 1, kLoopGlide);
    }
    if (flameParticles) flameParticles->Play();
    sfxTakeBlowtorch.Play();
    m_pompeScaleLoopTweener.Pause();
    if (m_noiseCVCController) m_noiseCVCController->StartNoise();
}

void GameEventBlowtorchSirenford::OnTouchUpdated(Vec3 worldPos) {
    // A touch that began out of reach never set the flag, so dragging it leaves the torch alone.
    // The short tween makes the torch trail the finger a little.
    if (blowtorchEnabled) Tweens::Move(blowtorch, Vec3(worldPos.x, worldPos.y, 0), kFollowSeconds);
}

/// Letting go stops the healing too: its sound glides away and the sparks stop.
void GameEventBlowtorchSirenford::Release() {
    // HideBlowtorch also calls this while the finger may still be down; with the flag cleared,
    // further dragging no longer moves the torch.
    blowtorchEnabled = false;
    m_pompeScaleLoopTweener.Play();
    if (flameParticles) flameParticles->Stop();
    if (m_torchSMLoopSound) m_torchSMLoopSound->SetTargetVolume(0);
    if (m_noiseCVCController) m_noiseCVCController->StopNoise();
    QuietRepair();
}

void GameEventBlowtorchSirenford::OnTouchEnded(Vec3, float, float) { Release(); }

void GameEventBlowtorchSirenford::HideBlowtorch() {
    Release();
    SetAllowTouch(false);
    QY::TouchManager::RemoveTouchListener(this);
    sfxGoodFeedback.Play();
    // Must come after Release, which sets the pulse going again; a live pulse would fight the
    // shrinking below over the same scale.
    m_pompeScaleLoopTweener.Kill();
    const Ref<Transform> torch = blowtorch;
    Tweens::Jump(torch, torch->Position(), 2, 1, blowtorchTweenTime).Easing(Ease::InCirc).OnComplete(this, [torch] {
        if (torch) torch->Owner().SetActive(false);
    });
    // Lasts as long as the jump, so the torch has shrunk away by the time the jump's callback
    // switches it off.
    Tweens::Scale(torch, 0.f, blowtorchTweenTime).Easing(Ease::InBack);
    if (m_torchSMLoopSound) QY::SoundManager::StopLoopSound(m_torchSMLoopSound, true, kTorchStopSeconds);
    m_torchSMLoopSound = {};
}

}  // namespace Sirenford
