/*
 * Runs a mission in which balloons are taken by the plane's hand one at a time and brought to a
 * character. OnStart prepares the balloons; GrabObject then takes one, GiveObjectToCharacter moves
 * the hand over the recipient, and OnGiveBalloonTweenComplete hands the balloon over and either
 * frees the hand for the next or plays the ending. m_objectGrabbed and m_currentGrabbedBalloon
 * carry the state between these steps, so a second balloon is refused until the first is
 * delivered. The flag desactiveOnGrab chooses whether a taken balloon shrinks away or stays
 * visible in the hand.
 */
#include "worlds/zephyro/flight/missions/zephyro_grab_event.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/touch_manager.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr Vec2 kDriftSeconds{6, 8};
constexpr float kPulse = 1.25f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseDelay = 0.1f;
constexpr float kIntoHandSeconds = 0.4f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.21f;
constexpr float kHandOverSeconds = 0.5f;
constexpr float kHandOverAbove = 0.8f;  // units above the recipient
constexpr float kHeldBlock = 0.1f;
constexpr float kHeldVisibleBlock = 0.05f;
constexpr Vec3 kHeldPlace{-0.2f, 0.128f, 2};
constexpr float kHeldSpeed = 1.2f;  // units a second
constexpr int kGivenOrderDrop = 100;
constexpr float kStep = 0.05f;  // the hand routine's beat
constexpr float kVictoryReturnSeconds = 1;

// Looks the tool up afresh on each call and gives null when there is none, so callers test the
// result, also after a wait or a tween.
ZephyroKinematicToolController* Arm() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    return arm ? arm.Get() : nullptr;
}

}  // namespace

// The fields balloonHandle, bezierFollower and placed are not described here because OnStart fills
// them in.
void ZephyroGrabEvent::BalloonInfo::Describe(Type<BalloonInfo>& type) {
    type.Field("transform", &BalloonInfo::transform);
    type.Field("grabColliders", &BalloonInfo::grabColliders);
    type.Field("lineRend", &BalloonInfo::lineRend);
    type.Field("svgRend", &BalloonInfo::svgRend);
}

void ZephyroGrabEvent::Describe(Type<ZephyroGrabEvent>& type) {
    using Self = ZephyroGrabEvent;
    type.Base<ZephyroMapMainEventBase>();
    type.Field("transformToGiveObjects", &Self::transformToGiveObjects).Required();
    type.Field("balloons", &Self::balloons);
    type.Field("onObjectGrabbedAnimationEvent", &Self::onObjectGrabbedAnimationEvent);
    type.Field("desactiveOnGrab", &Self::desactiveOnGrab);
    type.Field("selectBalloonsFromAddressables", &Self::selectBalloonsFromAddressables);
    type.Field("balloonsAddressPath", &Self::balloonsAddressPath);
    type.Field("addresses", &Self::addresses);
    type.Field("grabBalloonSounds", &Self::grabBalloonSounds);
    type.Field("giveBalloonSounds", &Self::giveBalloonSounds);
    type.Field("minTargetLocalPos", &Self::minTargetLocalPos);
    type.Field("maxTargetLocalPos", &Self::maxTargetLocalPos);
    type.Field("minMaxKinematicXLocalPosition", &Self::minMaxKinematicXLocalPosition);
    type.Field("minMaxKinematicYLocalPosition", &Self::minMaxKinematicYLocalPosition);
    type.Operation("GrabObject", &Self::GrabObject);
    type.Operation("GiveObjectToCharacter", &Self::GiveObjectToCharacter);
    type.Operation("AddNearGrabObject", &Self::AddNearGrabObject);
    type.Operation("RemoveNearGrabObject", &Self::RemoveNearGrabObject);
    type.Check([](const ZephyroGrabEvent& self, Checker& checker) {
        if (self.balloons.empty()) checker.Fail("a grab mission has things to grab");
    });
}
ENGINE_REGISTER(ZephyroGrabEvent);

void ZephyroGrabEvent::PlayRandom(const std::vector<SoundString>& sounds) const {
    if (!sounds.empty()) Random::Pick(sounds).Play();
}

// Takes balloons.front(), so the list must not be empty. Entries without a transform are skipped
// and get no handle, which is why later searches test the transform before using the handle.
void ZephyroGrabEvent::OnStart() {
    m_startScaleObjToGiveBalloons = transformToGiveObjects->LocalScale();
    m_balloonsToGrabCount = int(balloons.size());
    const int first = balloons.front().lineRend ? balloons.front().lineRend->order : 0;
    int k = 0;
    for (size_t i = 0; i < balloons.size(); ++i) {
        BalloonInfo& balloon = balloons[i];
        if (!balloon.transform) continue;
        const int count = balloon.transform->ChildCount();
        // The last child is the part that moves to the hand and the character; a balloon without
        // children moves as a whole.
        balloon.balloonHandle = count > 0 ? balloon.transform->Child(count - 1) : balloon.transform;
        if (balloon.lineRend) balloon.lineRend->order = first + int(i) + 2 * k;
        if (balloon.svgRend) balloon.svgRend->order = first + int(i) + 2 * k + 1;
        balloon.bezierFollower = balloon.transform->GetComponentInChildren<FollowBezierCurveBasic>();
        if (const auto drift = balloon.bezierFollower) {
            // A random duration of 6 to 8 seconds keeps the balloons from drifting in step, and
            // linear easing avoids a slowdown at the end of each loop.
            Tweens::Between(drift, drift->position, 1.f, Random::Range(kDriftSeconds),
                            [drift](float t) { drift->position = t; })
                .Easing(Ease::Linear)
                .Loops(kForever);
        }
        balloon.placed = false;
        ++k;
    }
    // Ends with this mission, so a graphic that loads after the map has gone finds no balloon to paint.
    if (selectBalloonsFromAddressables) StartTask(FindBalloonsRandomSpritesCR());
}

// Gives the balloons graphics drawn at random from addresses. An address is removed once tried, so
// it is not drawn again, and only a successful load moves on to the next balloon. With 3 balloons
// and 5 addresses, one of them failing when drawn, there are 4 loads. If the addresses run out
// first, the remaining balloons keep the graphic they had.
Routine ZephyroGrabEvent::FindBalloonsRandomSpritesCR() {
    std::string folder = balloonsAddressPath;
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    for (size_t i = 0; i < balloons.size() && !addresses.empty();) {
        const size_t pick = size_t(Random::Range(0, int(addresses.size())));
        std::string name = addresses[pick];
        if (!name.ends_with(".asset")) name += ".asset";
        const auto load = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Sprite>(folder + name);
        co_await load;
        // Erased after the wait by the same index, so nothing else may change addresses while a
        // load is running.
        addresses.erase(addresses.begin() + long(pick));
        if (load.Succeeded()) {
            if (balloons[i].svgRend) balloons[i].svgRend->sprite = load.Result();
            co_await NextFrame();
            ++i;
        }
        QY::AddressablesManager::ReleaseOperation(load);
    }
    addresses.clear();
}

void ZephyroGrabEvent::OnEventStarted() { SetMinMaxTargetLocalPositions(); }

// Each variable holds the range of one axis, the minimum in x and the maximum in y: the defaults
// publish {-10, 10} for both axes.
void ZephyroGrabEvent::SetMinMaxTargetLocalPositions() {
    if (minMaxKinematicXLocalPosition)
        minMaxKinematicXLocalPosition->SetRuntimeValue({minTargetLocalPos.x, maxTargetLocalPos.x});
    if (minMaxKinematicYLocalPosition)
        minMaxKinematicYLocalPosition->SetRuntimeValue({minTargetLocalPos.y, maxTargetLocalPos.y});
}

void ZephyroGrabEvent::OnGameplayStarted() {
    m_objectGrabbed = false;
    grabbedObjectsCount = 0;
    // Whatever an earlier mission left in the near zone is gone.
    if (const auto arm = Arm()) {
        while (arm->NearZoneTargets() > 0) arm->RemoveInNearZone();
        while (arm->NearZoneTargets() < 0) arm->AddInNearZone();
    }
    SelectNextObjectForTutorial();
}

// Picks the first balloon not yet given. When none is left, the last target stays as it was.
void ZephyroGrabEvent::SelectNextObjectForTutorial() {
    const auto next = std::ranges::find_if(balloons, [](const BalloonInfo& b) { return b.transform && !b.placed; });
    if (next == balloons.end()) return;
    m_tutorialGoToPos = next->balloonHandle->Position();
    if (const auto arm = Arm()) SetTutorialMovePositions(arm->GetToolCenterWorldPosition(), m_tutorialGoToPos);
}

void ZephyroGrabEvent::OnEventUpdated() {
    if (!tutorialController) return;
    const auto arm = Arm();
    if (!arm) return;
    m_toolPos = arm->GetToolCenterWorldPosition();
    // With a balloon in hand the hint leads to the character, otherwise to the balloon chosen by
    // SelectNextObjectForTutorial.
    SetTutorialMovePositions(m_toolPos, m_objectGrabbed ? CharacterAnchor()->Position() : m_tutorialGoToPos);
}

void ZephyroGrabEvent::AddNearGrabObject() {
    // When balloons stay visible in the hand, near-zone changes stop after the first grab, since
    // grabbedObjectsCount never goes down during gameplay.
    if (!inThisEvent || !(desactiveOnGrab || grabbedObjectsCount == 0)) return;
    if (const auto arm = Arm()) arm->AddInNearZone();
}

void ZephyroGrabEvent::RemoveNearGrabObject() {
    if (!inThisEvent || !(desactiveOnGrab || grabbedObjectsCount == 0)) return;
    if (const auto arm = Arm()) arm->RemoveInNearZone();
}

// Takes the balloon whose transform is the direct parent of the touched collider. Calls outside
// gameplay, or while another balloon is held, do nothing, and a collider that belongs to no
// balloon is ignored.
void ZephyroGrabEvent::GrabObject(Ref<Collider> /*toolCol*/, Ref<Collider> listenerCol) {
    if (!inThisEvent || !m_inGameplay || m_objectGrabbed || !listenerCol) return;
    const auto parent = listenerCol->GetTransform().Parent();
    const auto found = std::ranges::find_if(
        balloons, [&parent](const BalloonInfo& b) { return b.transform && b.transform == parent; });
    if (found == balloons.end()) return;
    // Points into the balloons vector, so the vector must not grow or shrink while a balloon is
    // held.
    m_currentGrabbedBalloon = &*found;
    for (const auto& collider : found->grabColliders)
        if (collider) collider->SetEnabled(false);
    if (found->placed) return;

    if (Modules) Raise(Modules->OnGoodFeedbackEvent);
    m_objectGrabbed = true;
    ++grabbedObjectsCount;
    PlayRandom(grabBalloonSounds);

    const auto marker = transformToGiveObjects;
    // Ends an earlier pulse first, so two tweens never scale the marker together. WithTarget below
    // is what lets this call, and the one in GiveObjectToCharacter, find the pulse.
    Tweens::Kill(marker);
    Tweens::Scale(marker, m_startScaleObjToGiveBalloons * kPulse, kPulseSeconds)
        .Delay(kPulseDelay)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithTarget(marker);

    const auto handle = found->balloonHandle;
    // The handle is about to be moved by tweens, and a curve follower left on it could compete for
    // its position.
    if (const auto own = handle->GetComponent<FollowBezierCurveBasic>()) Destroy(own);
    // Two hand routines running at once would overwrite each other's hand poses.
    m_handCR.Stop();
    m_handCR = StartRoutine(SwitchHand(0.4f));
    const auto arm = Arm();
    if (!arm) return;

    if (desactiveOnGrab) {
        // 1.25 times 1.2 makes the handle swell to 1.5 times the collider's local x scale.
        const float swell = kPulse * 1.2f * listenerCol->GetTransform().LocalScale().x;
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(handle, swell, kSwellSeconds).Easing(Ease::InOutSine))
            .Append(Tweens::Scale(handle, 0, kShrinkSeconds).Delay(kSwellSeconds).Easing(Ease::InOutSine));
        Tweens::RotateBy(handle, 180, kIntoHandSeconds);
        // Held by reference and tested in the callback, because the object may be gone by the time
        // the move completes.
        const Ref<SceneObject> taken(&listenerCol->Owner());
        Tweens::Move(handle, arm->GetHandCenterPosition(), kIntoHandSeconds).OnComplete(this, [taken] {
            if (const auto tool = Arm()) tool->BlockTargetForTime(kHeldBlock);
            if (taken) taken->SetActive(false);
        });
        return;
    }
    arm->BlockTargetForTime(kHeldVisibleBlock);
    // From here the balloon follows the hand, and the foreground layer set below applies to both
    // its line and its graphic.
    handle->SetParent(arm->handCenter);
    if (found->lineRend) found->lineRend->sortingLayer = SortingLayer::Foreground;
    if (found->svgRend) found->svgRend->sortingLayer = SortingLayer::Foreground;
    // The speed is fixed, not the time: 0.6 units take half a second.
    Tweens::MoveLocal(handle, kHeldPlace, kHeldSpeed).BySpeed();
}

// Plays the hand poses of a grab, then announces it. Called with 0.4, it first waits 0.25 seconds;
// the open, near and taking poses add 0.4 more, while the closed hand alone adds 0.15.
Routine ZephyroGrabEvent::SwitchHand(float animationTime) {
    co_await Seconds(animationTime - 0.15f);
    const auto arm = Arm();
    if (!arm) co_return;
    if (desactiveOnGrab || grabbedObjectsCount == 0) {
        arm->SelectOpenHand();
        co_await Seconds(2 * kStep);
        arm->SelectNearHand();
        co_await Seconds(kStep);
        arm->SelectTakingHand();
        co_await Seconds(5 * kStep);
    } else {
        arm->SelectHandClosed();
        co_await Seconds(3 * kStep);
    }
    // The last balloon raises no event and leaves the near zone untouched, as there is nothing
    // more to grab.
    if (grabbedObjectsCount >= m_balloonsToGrabCount) co_return;
    Raise(onObjectGrabbedAnimationEvent);
    if (desactiveOnGrab) {
        arm->RemoveInNearZone();
    } else {
        arm->SelectHandClosed();
    }
}

// Starts the delivery. m_objectGrabbed stays true until the hand arrives, which keeps GrabObject
// from taking another balloon on the way.
void ZephyroGrabEvent::GiveObjectToCharacter(Ref<Collider> /*toolCol*/, Ref<Collider> /*listenerCol*/) {
    if (!m_objectGrabbed || !m_currentGrabbedBalloon) return;
    const auto arm = Arm();
    if (!arm) return;
    const Vec3 p = transformToGiveObjects->Position();
    const Vec2 o = arm->handTargetOffset;
    const auto marker = transformToGiveObjects;
    Tweens::Kill(marker);
    Tweens::Scale(marker, m_startScaleObjToGiveBalloons, 0.2f).Delay(0.05f).Easing(Ease::InOutSine).WithTarget(marker);
    // Set before the move ends, so the search made on arrival already passes over this balloon.
    m_currentGrabbedBalloon->placed = true;
    PlayRandom(giveBalloonSounds);
    // The hand's own offset is added to the goal. With the recipient at y 2 and an offset of 0.5,
    // the target goes to 3.3.
    arm->MoveTargetToPosition({p.x + o.x, p.y + o.y + kHandOverAbove, p.z}, false, kHandOverSeconds,
                              [this] { OnGiveBalloonTweenComplete(); });
}

void ZephyroGrabEvent::OnGiveBalloonTweenComplete() {
    const auto arm = Arm();
    m_objectGrabbed = false;
    if (arm) arm->SelectOpenHand();
    SelectNextObjectForTutorial();
    // The pointer is cleared as it is read, so the hand no longer counts this balloon as held.
    if (BalloonInfo* given = std::exchange(m_currentGrabbedBalloon, nullptr)) {
        // The balloons go to the character, or to where it would stand when it has not loaded.
        given->balloonHandle->SetParent(CharacterAnchor(), Keep::World);
        // Keep::World preserves the world pose through the change of parent; this then puts the
        // handle exactly on the anchor.
        given->balloonHandle->SetLocalPosition(Vec3(0));
        for (Renderer* renderer :
             {static_cast<Renderer*>(given->lineRend.Get()), static_cast<Renderer*>(given->svgRend.Get())}) {
            if (!renderer) continue;
            // Puts given balloons behind those still to be taken: an order of 13 becomes -87. Each
            // line and graphic drops by the same amount, so their order among themselves stays.
            renderer->order -= kGivenOrderDrop;
            renderer->sortingLayer = SortingLayer::Default;
        }
    }
    // After the last balloon the ending plays and the hand is not put back to use.
    if (grabbedObjectsCount >= m_balloonsToGrabCount) return PlayEndingEventAnimation();
    if (!arm) return;
    arm->UseTool();
    const auto touch = QY::TouchManager::Instance();
    // A finger held down through the delivery sends no new touch, so one is begun at the target
    // and the drag can go on.
    if (touch && touch->IsUsingLongTouch()) arm->OnTouchBegan(arm->target->Position());
}

void ZephyroGrabEvent::OnGameplayFinished() {
    if (!desactiveOnGrab) return;
    if (const auto arm = Arm()) {
        arm->SelectVictoryHand();
        arm->MoveTargetToStartPosition(kVictoryReturnSeconds);
    }
}

void ZephyroGrabEvent::OnRemoved() {
    // Removal during gameplay means the mission was cut short. The handle is destroyed apart from
    // its balloon because it may by then hang under the hand or the character.
    if (m_inGameplay) {
        for (const auto& balloon : balloons) {
            if (balloon.transform) Destroy(balloon.transform->Owner());
            if (balloon.balloonHandle) Destroy(balloon.balloonHandle->Owner());
        }
    }
    ZephyroMapMainEventBase::OnRemoved();
}

}  // namespace ZEPHYRO
