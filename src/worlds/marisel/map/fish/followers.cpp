/*
 * Moves fish towards places round the submarine, either one by one (FollowPlayerInZone) or as a
 * shoal (FollowingFishGroup, which drives its FollowingFish). Both kinds turn an offset and a size
 * into world limits at the start, shift those limits when the map carries them along, and test on
 * each update whether the submarine is inside. Crossing the edge takes or gives back entries of
 * the submarine's followingSlots, a list that all followers share through the free flag of each
 * entry. The movement itself is the same for both: Measure gives a distance, Pace turns it into a
 * share of the full speed, and Turn swings the pivots.
 */
#include "worlds/marisel/map/fish/followers.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "framework/input/update_on_player_distance_manager.h"
#include "worlds/marisel/map/fish/fish_animator.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerControllerMarisel;

// A pace at or below this counts as standing still, so the position is not written for it.
constexpr float kMovingPace = 0.001f;
constexpr float kXPivotRateFactor = 2.5f;

// The comparisons are strict: a point on the edge is outside, and a zone of size zero contains
// nothing.
struct Zone {
    float left, right, bottom, top;
    bool Contains(Vec2 point) const { return left < point.x && point.x < right && bottom < point.y && point.y < top; }
};

// The offset moves the centre and the size is split evenly round it. For a position of (10, 0), an
// offset of (2, 0) and a size of (4, 6), the centre is (12, 0), so the zone runs from 10 to 14
// across and from -3 to 3 upwards.
Zone ZoneOf(Vec2 at, Vec2 offset, Vec2 size) {
    return {at.x + offset.x - size.x / 2, at.x + offset.x + size.x / 2, at.y + offset.y - size.y / 2,
            at.y + offset.y + size.y / 2};
}

/// How far an anchor has moved since it was last seen, and it is seen now.
Vec3 TakeShift(Vec3& anchor, Vec3 now) {
    // The shift has to be taken before the anchor is overwritten, or it would always be zero. As
    // the anchor holds the last place seen, movement during skipped updates is not lost: the next
    // call returns all of it at once.
    const Vec3 shift = now - anchor;
    anchor = now;
    return shift;
}

/// The submarine, if it is out and about.
Ref<Transform> ActivePlayer() {
    const auto player = PlayerControllerMarisel::Transform();
    return player && player->ActiveInHierarchy() ? player : nullptr;
}

// The pointer reaches into the movement component, so callers fetch it anew for each use and do
// not store it. It is null while there is no movement component.
std::vector<PlayerMovementMarisel::FollowingSlot>* Slots() {
    const auto movement = PlayerControllerMarisel::Movement();
    return movement ? &movement->followingSlots : nullptr;
}

/// Measures by the movement type, and moves the point to where the type lets the follower go.
float Measure(FollowMovementType type, Vec3& target, Vec3 own, float last) {
    // The axis that the type locks is overwritten with the follower's own value, so the later move
    // cannot change it. For None the target is left alone and the last distance comes back, which
    // keeps the pace constant. A follower whose distance starts at 0 then stays put as long as its
    // range starts at 0 or above.
    switch (type) {
        case FollowMovementType::Horizontal:
            target.y = own.y;
            return std::abs(target.x - own.x);
        case FollowMovementType::Vertical:
            target.x = own.x;
            return std::abs(target.y - own.y);
        case FollowMovementType::All:
            return Distance(target, own);
        case FollowMovementType::None:
            return last;
    }
    return last;
}

// Rises in a straight line from 0 at range.x to 1 at range.y. With a range of 10 to 20, a distance
// of 8 gives 0, 15 gives 0.5 and 30 gives 1. The two ends must differ, as their difference is the
// divisor.
float Pace(float distance, Vec2 range) { return Clamp01((distance - range.x) / (range.y - range.x)); }

// Both pivots are needed: the first one points at the target, the second one mirrors the fish.
// Without either, nothing turns.
void Turn(Transform* zPivot, Transform* xPivot, Vec3 target, float rate) {
    if (!zPivot || !xPivot) return;
    const Vec3 from = zPivot->Position();
    const float angle = glm::degrees(std::atan2(target.y - from.y, target.x - from.x));
    const float delta = Time::Delta();
    zPivot->SetRotation(Slerp(zPivot->Rotation(), FromAngle(angle), delta * rate));
    // A heading beyond 90 degrees to either side points left, where a turn about z alone would
    // show the fish upside down. At 135 degrees the x pivot therefore heads for 180, while at 45
    // it heads for 0. It turns faster than the z pivot by kXPivotRateFactor.
    const Quat flip = AngleAxis(std::abs(angle) <= 90 ? 0.f : 180.f, Vec3(1, 0, 0));
    xPivot->SetLocalRotation(Slerp(xPivot->LocalRotation(), flip, delta * rate * kXPivotRateFactor));
}

}  // namespace

void FollowPlayerInZone::Describe(Type<FollowPlayerInZone>& type) {
    using Self = FollowPlayerInZone;
    type.Field("movementType", &Self::movementType);
    type.Field("speed", &Self::speed);
    type.Field("startAndEndDistancesToAccelerate", &Self::startAndEndDistancesToAccelerate);
    type.Field("followingZoneOffset", &Self::followingZoneOffset);
    type.Field("followingZoneSize", &Self::followingZoneSize);
    type.Field("lookAtTarget", &Self::lookAtTarget);
    type.Field("rotationZPivot", &Self::rotationZPivot);
    type.Field("rotationXPivot", &Self::rotationXPivot);
    type.Field("targetRotationSpeed", &Self::targetRotationSpeed);
    type.Field("useSinWave", &Self::useSinWave);
    type.Field("sinAmplitude", &Self::sinAmplitude);
    type.Field("sinFrequency", &Self::sinFrequency);
    type.Field("m_useCustomBounds", &Self::m_useCustomBounds);
    type.Field("m_bounds", &Self::m_bounds);
}
ENGINE_REGISTER(FollowPlayerInZone);

// The zone is laid out round the place where the follower stands now, and its own swimming does
// not move the zone later. Registration comes last, once the limits and the anchor that OnUpdate
// reads are set.
void FollowPlayerInZone::Start() {
    m_fishAnimator = GetComponent<FishAnimator>();
    const Zone zone = ZoneOf(Vec2(GetTransform().Position()), followingZoneOffset, followingZoneSize);
    leftLimit = zone.left, rightLimit = zone.right, bottomLimit = zone.bottom, topLimit = zone.top;
    if (const auto parent = GetTransform().Parent()) m_zoneAnchor = parent->Position();
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

// Without a parent the limits stay as Start set them.
void FollowPlayerInZone::KeepZoneWithParent() {
    const auto parent = GetTransform().Parent();
    if (!parent) return;
    const Vec3 shift = TakeShift(m_zoneAnchor, parent->Position());
    leftLimit += shift.x, rightLimit += shift.x, bottomLimit += shift.y, topLimit += shift.y;
}

void FollowPlayerInZone::OnDestroy() {
    QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
    // The submarine outlives the map: a place held now would stay taken for good.
    FreeSlot();
}

// May be called more than once: the index becomes -1 after the first call, so a place that someone
// else has taken since is not freed by mistake. The upper check covers a list that is shorter than
// when the place was taken.
void FollowPlayerInZone::FreeSlot() {
    auto* slots = Slots();
    if (slots && m_currentSlotIndex >= 0 && m_currentSlotIndex < static_cast<int>(slots->size())) {
        (*slots)[m_currentSlotIndex].free = true;
    }
    m_currentSlotIndex = -1;
}

void FollowPlayerInZone::OnUpdate() {
    const auto player = ActivePlayer();
    if (!player) return;
    // Has to run before the zone test, which would otherwise use limits from before the map moved.
    KeepZoneWithParent();
    const bool inside = Zone{leftLimit, rightLimit, bottomLimit, topLimit}.Contains(Vec2(player->Position()));
    followTarget = inside;
    // Places change hands only on the update in which the submarine crosses the edge. If none is
    // free at that moment, the follower keeps the target that it had, if any, and does not ask
    // again until the next entry.
    if (inside != m_lastFollowTarget) {
        if (inside) {
            if (auto* slots = Slots()) {
                for (size_t i = 0; i < slots->size(); ++i) {
                    if (!(*slots)[i].free) continue;
                    (*slots)[i].free = false;
                    currentTarget = (*slots)[i].transform;
                    m_currentSlotIndex = static_cast<int>(i);
                    break;
                }
            }
        } else {
            // currentTarget stays set although the place is free again. The follower goes on after
            // that point, and the clamp in FollowTarget holds it at the edge of the zone.
            FreeSlot();
        }
        m_lastFollowTarget = inside;
    }
    if (!currentTarget) return;
    FollowTarget();
    if (lookAtTarget) LookAtTarget();
}

void FollowPlayerInZone::FollowTarget() {
    const Vec3 own = GetTransform().Position();
    Vec3 target = currentTarget->Position();
    // The clamp keeps the target inside the zone: with limits of 10 and 14, a place at x = 20
    // becomes 14. Using the follower's own z keeps its depth and leaves depth out of the distance.
    target = {Clamp(target.x, leftLimit, rightLimit), Clamp(target.y, bottomLimit, topLimit), own.z};
    distance = Measure(movementType, target, own, distance);
    deltaSpeed = Pace(distance, startAndEndDistancesToAccelerate);
    if (deltaSpeed > kMovingPace) {
        // The pace scales the step, so at a speed of 10 and a pace of 0.5 the follower covers 5
        // units a second, and it slows down as it comes near.
        GetTransform().SetPosition(MoveTowards(own, target, speed * Time::Delta() * deltaSpeed));
    }
    if (!m_fishAnimator && useSinWave) {
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition({at.x, at.y + sinAmplitude * std::sin(sinFrequency * Time::Now()), at.z});
    }
}

void FollowPlayerInZone::LookAtTarget() {
    // Faces the place itself and not the clamped target, so a follower held at the edge still
    // looks out towards it.
    if (currentTarget) Turn(rotationZPivot.Get(), rotationXPivot.Get(), currentTarget->Position(), targetRotationSpeed);
}

void FollowingFish::Describe(Type<FollowingFish>& type) {
    type.Field("rotationZPivot", &FollowingFish::rotationZPivot);
    type.Field("rotationXPivot", &FollowingFish::rotationXPivot);
    type.Field("bodyRenderer", &FollowingFish::bodyRenderer);
    type.Field("frontRenderers", &FollowingFish::frontRenderers);
    type.Field("backRenderers", &FollowingFish::backRenderers);
}
ENGINE_REGISTER(FollowingFish);

void FollowingFish::Start() { m_fishAnimator = GetComponent<FishAnimator>(); }

// A fish with a place reads its position again on each call. A fish without one swims to the last
// remembered point, which Release sets when the submarine leaves.
void FollowingFish::FollowTarget(const FollowingFishGroup& group) {
    if (currentTarget) targetPosition = currentTarget->Position();
    if (targetPosition == Vec3(0)) return;
    const Vec3 own = GetTransform().Position();
    // Measure gets the member itself and not a copy, so a locked axis is overwritten in the
    // remembered point too.
    distance = Measure(group.movementType, targetPosition, own, distance);
    deltaSpeed = Pace(distance, group.startAndEndDistancesToAccelerate);
    if (deltaSpeed > kMovingPace) {
        GetTransform().SetPosition(MoveTowards(own, targetPosition, group.speed * Time::Delta() * deltaSpeed));
    }
    if (!m_fishAnimator && group.useSinWave) {
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition(
            {at.x, at.y + group.sinAmplitude * std::sin(group.sinFrequency * Time::Now()), at.z});
    }
}

void FollowingFish::LookAtTarget(const FollowingFishGroup& group) {
    // Faces the submarine and not the fish's own place, so the whole shoal looks at one point.
    if (const auto player = PlayerControllerMarisel::Transform()) {
        Turn(rotationZPivot.Get(), rotationXPivot.Get(), player->Position(), group.rotationSpeed);
    }
}

void FollowingFishGroup::Describe(Type<FollowingFishGroup>& type) {
    using Self = FollowingFishGroup;
    type.Field("movementType", &Self::movementType);
    type.Field("speed", &Self::speed);
    type.Field("startAndEndDistancesToAccelerate", &Self::startAndEndDistancesToAccelerate);
    type.Field("sortingLayer", &Self::sortingLayer);
    type.Field("sortingOrderStartValue", &Self::sortingOrderStartValue);
    type.Field("followingZoneOffset", &Self::followingZoneOffset);
    type.Field("followingZoneSize", &Self::followingZoneSize);
    type.Field("lookAtTarget", &Self::lookAtTarget);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("useSinWave", &Self::useSinWave);
    type.Field("sinAmplitude", &Self::sinAmplitude);
    type.Field("sinFrequency", &Self::sinFrequency);
    type.Field("m_useCustomBounds", &Self::m_useCustomBounds);
    type.Field("m_bounds", &Self::m_bounds);
}
ENGINE_REGISTER(FollowingFishGroup);

void FollowingFishGroup::Start() {
    // The list is filled once, here. SetFishLayers and the updates work from it, so it has to come
    // first.
    followingFish = GetComponentsInChildren<FollowingFish>();
    SetFishLayers();
    const Zone zone = ZoneOf(Vec2(GetTransform().Position()), followingZoneOffset, followingZoneSize);
    leftLimit = zone.left, rightLimit = zone.right, bottomLimit = zone.bottom, topLimit = zone.top;
    m_zoneAnchor = GetTransform().Position();
    UpdaterBounds = m_bounds;
    QY::UpdateOnPlayerDistanceManager::AddListener(this);
}

void FollowingFishGroup::KeepZoneWithShoal() {
    const Vec3 shift = TakeShift(m_zoneAnchor, GetTransform().Position());
    if (shift == Vec3(0)) return;
    leftLimit += shift.x, rightLimit += shift.x, bottomLimit += shift.y, topLimit += shift.y;
    for (const Ref<FollowingFish>& fish : followingFish) {
        // Only remembered points are shifted. A fish with a place reads its target anew anyway,
        // and a zero vector must stay zero, or the shift would turn "nowhere" into a real
        // destination.
        if (fish && !fish->currentTarget && fish->targetPosition != Vec3(0)) fish->targetPosition += shift;
    }
}

void FollowingFishGroup::OnDestroy() {
    QY::UpdateOnPlayerDistanceManager::RemoveListener(this);
    for (const Ref<FollowingFish>& fish : followingFish) {
        // Places are given back without remembering a point, since the shoal will not swim again.
        if (fish) Release(*fish, false);
    }
}

void FollowingFishGroup::Release(FollowingFish& fish, bool keepPlace) {
    auto* slots = Slots();
    if (slots && fish.slotIndex >= 0 && fish.slotIndex < static_cast<int>(slots->size())) {
        auto& slot = (*slots)[fish.slotIndex];
        slot.free = true;
        // Keeps the point where the place was at this moment, so the fish finishes its way there
        // and does not follow the submarine further.
        if (keepPlace && slot.transform) fish.targetPosition = slot.transform->Position();
    }
    fish.currentTarget = nullptr;
    // A fish that has left must not free, later, a place that another has taken since.
    fish.slotIndex = -1;
}

void FollowingFishGroup::OnUpdate() {
    const auto player = ActivePlayer();
    if (!player) return;
    KeepZoneWithShoal();
    const bool inside = Zone{leftLimit, rightLimit, bottomLimit, topLimit}.Contains(Vec2(player->Position()));
    followTarget = inside;
    if (inside != m_lastFollowTarget) {
        auto* slots = Slots();
        // Fish are served in list order, and each place is marked as taken at once, so the next
        // fish finds another. With five fish and three free places, the last two get none and keep
        // only a remembered point, if they have one.
        for (const Ref<FollowingFish>& fish : followingFish) {
            if (!fish) continue;
            if (!inside) {
                Release(*fish, true);
                continue;
            }
            if (!slots) continue;
            for (size_t i = 0; i < slots->size(); ++i) {
                if (!(*slots)[i].free) continue;
                (*slots)[i].free = false;
                fish->currentTarget = (*slots)[i].transform;
                fish->slotIndex = static_cast<int>(i);
                break;
            }
        }
        m_lastFollowTarget = inside;
    }
    // Runs whether or not the submarine is inside, so released fish can still reach their
    // remembered points.
    for (const Ref<FollowingFish>& fish : followingFish) {
        if (!fish) continue;
        fish->FollowTarget(*this);
        if (lookAtTarget) fish->LookAtTarget(*this);
    }
}

void FollowingFishGroup::OnEndedUpdating() {
    for (const Ref<FollowingFish>& fish : followingFish) {
        // Drops the remembered points, so fish without a place stay still when updates resume.
        // Those with a place fill in theirs again on the next FollowTarget.
        if (fish) fish->targetPosition = Vec3(0);
    }
}

// Numbers run on through the whole shoal, so the parts of two fish never interleave. From a start
// of 0, a fish with two back parts, a body and one front part takes 0 to 3, and the next fish
// begins at 4. An unset renderer uses up no number.
void FollowingFishGroup::SetFishLayers() {
    m_currentSortingOrder = sortingOrderStartValue;
    const auto give = [this](const Ref<SpriteRenderer>& renderer) {
        if (!renderer) return;
        renderer->sortingLayer = sortingLayer;
        renderer->order = m_currentSortingOrder++;
    };
    for (const Ref<FollowingFish>& fish : followingFish) {
        if (!fish) continue;
        for (const auto& back : fish->backRenderers) give(back);
        give(fish->bodyRenderer);
        for (const auto& front : fish->frontRenderers) give(front);
    }
}

}  // namespace WX
