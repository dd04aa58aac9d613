/*
 * Takes a skeleton from its parent to the main camera, plays one animation there and brings it
 * back or hides it. `m_allowAnim` and the collider together form a lock that PlayAnimation closes.
 * Perform follows at once if the skeleton hides between shows, or after a flight if it idles in
 * view. The end of the animation leads to LeaveCamera, which either opens the lock and hides the
 * skeleton, or hands over to FlyHome, whose last step opens the lock.
 */
#include "components/camera/camera_space_skeleton_animation.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kRestSeconds = 1;

}  // namespace

void CameraSpaceSkeletonAnimation::Describe(Type<CameraSpaceSkeletonAnimation>& type) {
    type.Field("skeleton", &CameraSpaceSkeletonAnimation::skeleton).Required();
    type.Field("animationName", &CameraSpaceSkeletonAnimation::animationName).Required();
    type.Field("startCameraLocalPosition", &CameraSpaceSkeletonAnimation::startCameraLocalPosition);
    type.Field("setCustomZPosition", &CameraSpaceSkeletonAnimation::setCustomZPosition);
    type.Field("zPosition", &CameraSpaceSkeletonAnimation::zPosition);
    type.Field("soundToPlay", &CameraSpaceSkeletonAnimation::soundToPlay);
    type.Field("launchEvent", &CameraSpaceSkeletonAnimation::launchEvent);
    type.Field("eventToLaunch", &CameraSpaceSkeletonAnimation::eventToLaunch);
    type.Field("eventDelay", &CameraSpaceSkeletonAnimation::eventDelay);
    type.Field("hideWhenNotInZone", &CameraSpaceSkeletonAnimation::hideWhenNotInZone);
    type.Field("idleAnimation", &CameraSpaceSkeletonAnimation::idleAnimation);
    type.Operation("PlayAnimation", &CameraSpaceSkeletonAnimation::PlayAnimation);
    type.Operation("AllowAnim", &CameraSpaceSkeletonAnimation::AllowAnim);
    type.Check([](const CameraSpaceSkeletonAnimation& self, Checker& checker) {
        if (!self.skeleton) return;
        self.skeleton->CheckAnimation(checker, self.animationName);
        self.skeleton->CheckAnimation(checker, self.idleAnimation);
    });
}
ENGINE_REGISTER(CameraSpaceSkeletonAnimation);

void CameraSpaceSkeletonAnimation::Wake() {
    // Parent and place are noted before any play, because PlayAnimation changes both, and FlyHome
    // and OnDisable need the first ones.
    m_animParent = skeleton->GetTransform().Parent();
    m_startLocalPosition = skeleton->GetTransform().LocalPosition();
}

void CameraSpaceSkeletonAnimation::OnEnable() {
    if (!hideWhenNotInZone && !idleAnimation.empty()) skeleton->SetAnimation(0, idleAnimation, true);
}

void CameraSpaceSkeletonAnimation::Start() {
    if (hideWhenNotInZone) skeleton->SetActive(false);
}

void CameraSpaceSkeletonAnimation::OnDisable() {
    if (!skeleton) return;
    if (!hideWhenNotInZone) {
        m_flight.Kill();
        skeleton->ClearTracks();
        // The killed flight can no longer reach the step that opens the lock, so it is opened
        // here.
        AllowAnim();
    }
    if (!m_animParent || !m_animParent->ActiveSelf()) return;
    skeleton->GetTransform().SetParent(m_animParent);
    skeleton->GetTransform().SetLocalPosition(m_startLocalPosition);
}

void CameraSpaceSkeletonAnimation::SetReady(bool ready) {
    m_allowAnim = ready;
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(ready);
}

void CameraSpaceSkeletonAnimation::PlayAnimation() {
    if (!m_allowAnim) return;
    Transform& camera = Camera::Main()->GetTransform();
    SetReady(false);
    skeleton->SetActive(true);
    skeleton->GetTransform().SetParent(camera);
    soundToPlay.Play();
    // Turns a world depth into one relative to the camera, if the camera has no turn or scale: a
    // `zPosition` of 0 with the camera at -10 gives a local z of 10.
    if (setCustomZPosition) startCameraLocalPosition.z = zPosition - camera.Position().z;
    if (launchEvent && eventToLaunch) CallAfter(eventDelay, [this] { eventToLaunch->Raise(); });

    if (hideWhenNotInZone) {
        skeleton->GetTransform().SetLocalPosition(startCameraLocalPosition);
        Perform();
    } else {
        m_flight = Tweens::MoveLocal(skeleton, startCameraLocalPosition, kFlightSeconds)
                       .Easing(Ease::InOutCirc)
                       .OnComplete(this, [this] { Perform(); });
    }
}

void CameraSpaceSkeletonAnimation::Perform() {
    skeleton->SetAnimation(0, animationName, false)->onComplete.Add(this, [this] { LeaveCamera(); });
    // Queued behind the animation on the same track, so the idle takes over when that ends and
    // runs through the wait and the flight home.
    if (!hideWhenNotInZone && !idleAnimation.empty()) skeleton->AddAnimation(0, idleAnimation, true);
}

void CameraSpaceSkeletonAnimation::LeaveCamera() {
    // Without a parent the skeleton no longer moves with the camera while it lingers.
    skeleton->GetTransform().SetParent({});
    if (!hideWhenNotInZone) return FlyHome();
    AllowAnim();
    skeleton->SetActive(false);
}

void CameraSpaceSkeletonAnimation::FlyHome() {
    // The lock opens two seconds after the animation's end: 0.5 of lingering, 0.5 of flight and 1
    // of rest. The old parent has to come back before the move, since `m_startLocalPosition` is
    // measured in that parent's space.
    m_flight = Tweens::NewSequence(this)
                   .Wait(kLingerSeconds)
                   .Call(this, [this] { skeleton->GetTransform().SetParent(m_animParent); })
                   .Append(Tweens::MoveLocal(skeleton, m_startLocalPosition, kFlightSeconds))
                   .Wait(kRestSeconds)
                   .Call(this, [this] { AllowAnim(); });
}
