/*
 * Runs a fire-fighting event in which a held finger aims a hose that sprays pooled drops. The
 * start raises the ladder through an event asset, and touch opens only after two waits. Touches
 * aim and shoot, while the update moves the drops and ends the event once no fire is left burning.
 * A drop's active state marks it as in use: shooting wakes an idle drop and leaving the screen
 * puts it back. Drops fly on after the end until a delayed task destroys them.
 */
#include "worlds/sirenford/map_events/druvan_event.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace Sirenford {
namespace {

constexpr float kLoopFadeSeconds = 0.8f;
constexpr float kLoopGlideSeconds = 1;
constexpr float kMinForward = 0.6f;  // the hose never points backwards while the finger moves
constexpr float kDropGrowSeconds = 0.2f;

float Random01() { return QY::DataManager::GetRandomRange(0.f, 1.f); }

// Takes the reference itself so that it can clear it. A second call then does nothing, and the
// next touch starts a fresh loop.
void StopLoop(LoopSoundRef& loop) {
    if (loop) loop->Stop(true, kLoopFadeSeconds);
    loop = {};
}

}  // namespace

void GameEventDruvanSirenford::Describe(Type<GameEventDruvanSirenford>& type) {
    using Self = GameEventDruvanSirenford;
    type.Base<GameEventWithNPC>();
    type.Field("npcSweatParticlesTransform", &Self::npcSweatParticlesTransform);
    type.Field("m_toolPivotTranformRef", &Self::m_toolPivotTranformRef).Required();
    type.Field("m_bulletsOriginTranformRef", &Self::m_bulletsOriginTranformRef).Required();
    type.Field("m_equipToolEvent", &Self::m_equipToolEvent);
    type.Field("m_unequipToolEvent", &Self::m_unequipToolEvent);
    type.Field("m_bulletTemplateSR", &Self::m_bulletTemplateSR).Required();
    type.Field("m_bulletsParent", &Self::m_bulletsParent).Required();
    type.Field("m_equipingToolCamera", &Self::m_equipingToolCamera);
    type.Field("m_shootCooldownTime", &Self::m_shootCooldownTime);
    type.Field("m_bulletsSpeed", &Self::m_bulletsSpeed);
    type.Field("m_bulletsMinMaxRandomAngle", &Self::m_bulletsMinMaxRandomAngle);
    type.Field("m_bulletColors", &Self::m_bulletColors);
    type.Field("m_shootingLoopSound", &Self::m_shootingLoopSound);
    type.Field("m_fireLoopSound", &Self::m_fireLoopSound);
}
ENGINE_REGISTER(GameEventDruvanSirenford);

void GameEventDruvanSirenford::InitEvent() {
    // Cleared first so that a repeated init doesn't list the same fires twice.
    fires.clear();
    for (const Ref<SirenfordFire>& fire : GetComponentsInChildren<SirenfordFire>()) fires.push_back(fire);
    // The object is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with the temporary lambda at its first wait.
    StartTask([](GameEventDruvanSirenford* self) -> Routine {
        const Ref<Transform> npc = co_await self->LookUpNPC(true);
        const Ref<SirenfordEventNPCData> data = npc ? npc->GetComponentInChildren<SirenfordEventNPCData>() : nullptr;
        if (npc && !data) Log::Error("No event data, assign in NPC ({})", self->Path());
        if (!data || !self->npcSweatParticlesTransform) co_return;
        if (!data->sweatParticlesTransform) Log::Error("No sweat particles ref found");
        self->npcSweatParticlesTransform->Assign(data->sweatParticlesTransform);
    }(this));
}

void GameEventDruvanSirenford::OnEventStartedInternal() {
    m_fireSMLoopSound = m_fireLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
    if (m_fireSMLoopSound) m_fireSMLoopSound->SetTargetVolume(m_fireLoopSound.Volume);
    m_updatingBullets = true;
    m_toolPivotTransf = m_toolPivotTranformRef->Transform();
    StartTask(EquipToolAnimationAsync());
}

/// An event whose fires are out before the hose is ready must not take the touch afterwards.
Routine GameEventDruvanSirenford::EquipToolAnimationAsync() {
    if (m_equipingToolCamera) CameraRigUtility::MoveToTopAndSetActive(m_equipingToolCamera);
    // Touch opens 3.5 seconds after the start: 1 second before the ladder is told to rise and 2.5
    // more until the hose is ready.
    co_await Seconds(kEquipEventDelay);
    if (!m_inEvent) co_return;
    if (m_equipToolEvent) m_equipToolEvent->Raise();
    co_await Seconds(kHoseReadyDelay);
    if (!m_inEvent) co_return;
    QY::TouchManager::AddTouchListener(this);
    if (m_eventVirtualCam) CameraRigUtility::MoveToTopAndSetActive(m_eventVirtualCam);
    SetAllowTouch(true);
}

void GameEventDruvanSirenford::OnEventUpdateInternal() {
    UpdateBullets();
    // A fire that no longer exists counts as out, and an empty list passes too, so an event
    // without fires ends on its first update.
    const bool allOut =
        std::ranges::all_of(fires, [](const Ref<SirenfordFire>& fire) { return !fire || fire->Completed(); });
    if (allOut) EndEvent();
}

void GameEventDruvanSirenford::Aim(Vec3 worldPos, bool forwardOnly) {
    if (!m_toolPivotTransf) return;
    Vec2 direction = Vec2(worldPos) - Vec2(m_toolPivotTransf->Position());
    // A finger right on the pivot gives no direction, and normalizing a zero vector would yield
    // invalid numbers.
    if (glm::length(direction) < 1e-4f) return;
    direction = glm::normalize(direction);
    // The limit applies after normalizing. A finger straight above gives (0, 1), which becomes
    // (0.6, 1), about 59 degrees up; one straight behind gives (0.6, 0), so the hose points level
    // ahead.
    if (forwardOnly) direction.x = std::max(kMinForward, direction.x);
    m_toolPivotTransf->SetRight({direction, 0});
}

void GameEventDruvanSirenford::OnTouchBegan(Vec3 worldPos) {
    if (m_shootSMLoopSound) {
        m_shootSMLoopSound->SetTargetVolume(m_shootingLoopSound.Volume);
    } else {
        m_shootSMLoopSound = m_shootingLoopSound.PlayAsLoopSound(0, 1, 0.5f, true);
        if (m_shootSMLoopSound) m_shootSMLoopSound->SetTargetValues(m_shootingLoopSound.Volume, 1, kLoopGlideSeconds);
    }
    // Each new touch shoots at once and restarts the wait; the cooldown spaces only the drops that
    // follow while the finger is held.
    m_shootTimer = 0;
    Aim(worldPos, false);
    Shoot();
}

void GameEventDruvanSirenford::OnTouchUpdated(Vec3 worldPos) {
    Aim(worldPos, true);
    m_shootTimer += Time::Delta();
    // The time over the limit is dropped, so drops come on whole frames: with a cooldown of 0.3
    // and frames of 0.125 seconds, one leaves every third frame, or every 0.375 seconds.
    if (m_shootTimer <= m_shootCooldownTime) return;
    m_shootTimer = 0;
    Shoot();
}

void GameEventDruvanSirenford::OnTouchEnded(Vec3, float, float) { StopLoop(m_shootSMLoopSound); }

Ref<SpriteRenderer> GameEventDruvanSirenford::AddNewBulletToPool() {
    const Ref<SceneObject> drop = Instantiate(m_bulletTemplateSR, {.parent = m_bulletsParent});
    const Ref<SpriteRenderer> picture = drop ? drop->GetComponent<SpriteRenderer>() : nullptr;
    if (!picture) return nullptr;
    // Inactive means free, so a new drop joins the pool ready to be handed out. Shoot wakes it
    // once it is in place.
    drop->SetActive(false);
    m_bullets.push_back(picture);
    return picture;
}

Ref<SpriteRenderer> GameEventDruvanSirenford::GetBulletSR() {
    // The first idle drop is reused, so the pool grows only when all its drops are in flight.
    for (const Ref<SpriteRenderer>& drop : m_bullets) {
        if (drop && !drop->Owner().ActiveSelf()) return drop;
    }
    return AddNewBulletToPool();
}

void GameEventDruvanSirenford::Shoot() {
    const Ref<Transform> origin = m_bulletsOriginTranformRef->Transform();
    const Ref<SpriteRenderer> drop = origin ? GetBulletSR() : nullptr;
    if (!drop) return;
    Transform& place = drop->GetTransform();
    // Read from the template because a reused drop's own scale is whatever its last flight left,
    // and it is set to zero next.
    const Vec3 scale = m_bulletTemplateSR->Root().GetTransform().LocalScale();
    place.SetLocalScale(0);
    place.SetPosition(origin->Position());
    place.SetRotation(origin->Rotation());
    // Spreads the spray evenly to both sides: with a limit of 2 degrees, a random 0.75 becomes 0.5
    // and turns the drop by 1 degree.
    place.Rotate({0, 0, (Random01() * 2 - 1) * m_bulletsMinMaxRandomAngle});
    Color color = m_bulletColors.Evaluate(Random01());
    // The drop starts clear and fades in over the same time as it grows.
    color.a = 0;
    drop->SetColor(color);
    Tweens::Scale(place, scale, kDropGrowSeconds).Easing(Ease::OutCirc);
    Tweens::Fade(drop, 1, kDropGrowSeconds).Easing(Ease::OutSine);
    // Woken last, so it never shows at the place where its previous flight ended.
    drop->Owner().SetActive(true);
}

// Called both during the event and outside it, which keeps drops moving after the last fire is
// out. The flag stops the work once they are removed.
void GameEventDruvanSirenford::UpdateBullets() {
    if (!m_updatingBullets) return;
    // Starts over at 1, since adding to the largest int would overflow, which is undefined for
    // signed numbers.
    m_frame = m_frame == std::numeric_limits<int>::max() ? 1 : m_frame + 1;
    // The screen test runs on one call in 24 to save work, so a drop may fly on unseen for up to
    // 23 more calls before it returns to the pool.
    const bool test = m_frame % kScreenTestFrames == 0;
    if (test) ScreenInfo::Calculate();
    for (const Ref<SpriteRenderer>& drop : m_bullets) {
        if (!drop || !drop->Owner().ActiveSelf()) continue;
        Transform& place = drop->GetTransform();
        // Each drop follows its own rotation, fixed when it was shot, so turning the hose later
        // doesn't bend its path.
        place.Move(place.Right() * m_bulletsSpeed * Time::Delta());
        if (test && !ScreenInfo::IsInsideScreen(*drop, false)) drop->Owner().SetActive(false);
    }
}

void GameEventDruvanSirenford::OnEventEndedInternal() {
    QY::TouchManager::RemoveTouchListener(this);
    SetAllowTouch(false);
    // The finger may still be down when the last fire goes out, so the spray sound can't be left
    // to OnTouchEnded.
    StopLoop(m_shootSMLoopSound);
    StopLoop(m_fireSMLoopSound);
    if (m_unequipToolEvent) m_unequipToolEvent->Raise();
    StartTask(RemoveDropsLater());
}

Routine GameEventDruvanSirenford::RemoveDropsLater() {
    // Gives drops still in the air time to fly on before they are destroyed.
    co_await Seconds(kDropsRemovalDelay);
    for (const Ref<SpriteRenderer>& drop : m_bullets) {
        if (drop) Destroy(drop->Owner());
    }
    m_bullets.clear();
    m_updatingBullets = false;
}

void DruvanToolAnimationSirenford::Describe(Type<DruvanToolAnimationSirenford>& type) {
    using Self = DruvanToolAnimationSirenford;
    type.Field("m_ladderPivot", &Self::m_ladderPivot).Required();
    type.Field("m_toolPivot", &Self::m_toolPivot).Required();
    type.Field("m_sound", &Self::m_sound);
    type.Field("playSoundOnUnequip", &Self::playSoundOnUnequip);
    type.Field("m_equipTargetAngle", &Self::m_equipTargetAngle);
    type.Field("m_equipTime", &Self::m_equipTime);
    type.Operation("EquipTool", &Self::EquipTool);
    type.Operation("UnequipTool", &Self::UnequipTool);
}
ENGINE_REGISTER(DruvanToolAnimationSirenford);

void DruvanToolAnimationSirenford::EquipTool() {
    m_sound.Play();
    // The two turns follow one another and share the time two to one: with the defaults, the
    // ladder takes 2 seconds to reach 30 degrees, then the hose 1 second to reach -30.
    Tweens::NewSequence(this)
        .Append(Tweens::RotateLocal(m_ladderPivot, m_equipTargetAngle, m_equipTime * 2 / 3, Tweens::Turn::Beyond360))
        .Append(Tweens::RotateLocal(m_toolPivot, -m_equipTargetAngle, m_equipTime / 3, Tweens::Turn::Beyond360));
}

void DruvanToolAnimationSirenford::UnequipTool() {
    if (playSoundOnUnequip) m_sound.Play();
    // Going back, both pivots turn at the same time, each over the full equip time.
    Tweens::RotateLocal(m_ladderPivot, 0.f, m_equipTime);
    Tweens::RotateLocal(m_toolPivot, 0.f, m_equipTime);
}

}  // namespace Sirenford
