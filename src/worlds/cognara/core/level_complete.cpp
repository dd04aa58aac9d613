/*
 * Runs the celebration at the end of a level. Play starts the host's animation and two routines
 * that bring in balloons at intervals, one for each slot group. A balloon passes through fixed
 * stages: its template loads asynchronously, the instance grows from nothing, and only then does
 * it get a tap gesture and join the list that Update moves upwards. A tap takes it off that list,
 * hides its picture and plays the particle burst kept as its first child. OnDisable removes the
 * gestures and lets Play run again.
 */
#include "worlds/cognara/core/level_complete.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/utilities/particle_lifetime_events.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kHeightScatter = 0.5f;  // units either way
constexpr float kDelayAfterScale = 1.5f;
constexpr float kBurstScaleMax = 1.5f;

}  // namespace

void LevelComplete::Describe(Type<LevelComplete>& type) {
    using Self = LevelComplete;
    type.Field("inScreenBalloonSlotsParent", &Self::inScreenBalloonSlotsParent).Required();
    type.Field("outScreenBalloonSlotsParent", &Self::outScreenBalloonSlotsParent).Required();
    type.Field("balloonsTemplate", &Self::balloonsTemplate);
    type.Field("youWinAnimation", &Self::youWinAnimation);
    type.Field("youWinActionAnim", &Self::youWinActionAnim);
    type.Field("youWinAfterActionAnim", &Self::youWinAfterActionAnim);
    type.Field("balloonsMinMaxLocalScale", &Self::balloonsMinMaxLocalScale);
    type.Field("particleSize", &Self::particleSize);
    type.Field("maxInScreenBalloonsCount", &Self::maxInScreenBalloonsCount);
    type.Field("maxOutScreenBalloonsCount", &Self::maxOutScreenBalloonsCount);
    type.Field("intervalBetweenInstantiation", &Self::intervalBetweenInstantiation);
    type.Field("balloonSpeed", &Self::balloonSpeed);
    type.Field("balloonPopDuration", &Self::balloonPopDuration);
    type.Operation("Play", &Self::Play);
}
ENGINE_REGISTER(LevelComplete);

void LevelComplete::Play() {
    // The exchange tests and sets the flag in one step, so repeated calls do nothing until
    // OnDisable clears it.
    if (std::exchange(m_launched, true)) return;
    if (youWinAnimation) youWinAnimation->PlayThen(youWinActionAnim, youWinAfterActionAnim);
    // Counted once here and used as the bound for random picks, so templates added to the list
    // later are not chosen.
    m_balloonsTemplateCount = static_cast<int>(balloonsTemplate.size());
    m_balloonsSlotCount = outScreenBalloonSlotsParent ? outScreenBalloonSlotsParent->ChildCount() : 0;
    m_particleScale = Vec3(particleSize, particleSize, 1);
    const GetChildPositionFunc next = [this](Ref<Transform> slots) { return GetNextSlotPosition(slots); };
    // Both groups fill side by side. With the defaults, the last of 5 balloons is requested after
    // 4 × 0.9 = 3.6 s and the last of 10 after 9 × 0.9 = 8.1 s.
    StartRoutine(LoadAndInstantiateBalloonOnSlotPos(inScreenBalloonSlotsParent, next, maxInScreenBalloonsCount, false));
    StartRoutine(
        LoadAndInstantiateBalloonOnSlotPos(outScreenBalloonSlotsParent, next, maxOutScreenBalloonsCount, false));
}

Vec3 LevelComplete::GetNextSlotPosition(Ref<Transform> slotsParent) {
    if (!slotsParent || slotsParent->ChildCount() == 0) return GetTransform().Position();
    // The cursor is shared with the other group, which may have fewer slots.
    m_currentIndex %= slotsParent->ChildCount();
    // For example, a cursor of 4 meeting a group of 3 slots wraps to 1; child 1 gives the position
    // and the cursor moves on to 2.
    const Vec3 position = slotsParent->Child(m_currentIndex)->Position();
    if (++m_currentIndex >= slotsParent->ChildCount()) m_currentIndex = 0;
    return position;
}

// The slot count taken in Play comes from the off-screen group, so the smaller of the two counts
// keeps the index within the given parent. Before Play that count is 0, and this object's own
// position is returned.
Vec3 LevelComplete::GetRandomSlotPosition(Ref<Transform> slotsParent) {
    const int count = slotsParent ? std::min(m_balloonsSlotCount, slotsParent->ChildCount()) : 0;
    if (count == 0) return GetTransform().Position();
    return slotsParent->Child(Random::Index(count))->Position();
}

Routine LevelComplete::LoadAndInstantiateBalloonOnSlotPos(Ref<Transform> slotParent,
                                                          GetChildPositionFunc getSlotPosition, int maxBalloonsCount,
                                                          bool setDelayAfterScale) {
    for (int i = 0; i < maxBalloonsCount; ++i) {
        if (i > 0) co_await Seconds(intervalBetweenInstantiation);
        Vec3 position = getSlotPosition(slotParent);
        // A slot at height 2 gives a balloon somewhere between 1.5 and 2.5, so balloons that reuse
        // a slot don't line up.
        position.y = Random::Range(position.y - kHeightScatter, position.y + kHeightScatter);
        LoadAndInstantiateBalloon(position, setDelayAfterScale);
    }
}

// The position is settled before loading starts and travels in the callback, so a slow load
// doesn't change where the balloon appears.
void LevelComplete::LoadAndInstantiateBalloon(Vec3 position, bool setDelayAfterScale) {
    if (m_balloonsTemplateCount == 0) return;
    const auto& address = balloonsTemplate[Random::Index(m_balloonsTemplateCount)];
    if (!address) return;
    const auto onLoaded = [this, position, setDelayAfterScale](AssetRef<Template> loaded) {
        const Ref<SceneObject> balloon = Instantiate(loaded);
        if (!balloon) return;
        Transform& shape = balloon->GetTransform();
        shape.SetPosition(position);
        shape.SetRotation(Quat(1, 0, 0, 0));
        balloon->SetActive(true);
        // Zero is the start of the growth tween below, which ends at a random size within
        // balloonsMinMaxLocalScale.
        shape.SetLocalScale(0);
        const float size = Random::Range(balloonsMinMaxLocalScale);
        Tweens::Scale(shape, size, balloonPopDuration).OnComplete(this, [this, balloon, setDelayAfterScale] {
            if (!balloon) return;
            // The first child must be the burst, as OnBalloonTap looks for it there too. With
            // particleSize 2 and a factor of 1.5 its scale becomes (3, 3, 1.5).
            if (const Ref<Transform> burst = balloon->GetTransform().Child(0))
                burst->SetLocalScale(m_particleScale * Random::Range(1.f, kBurstScaleMax));
            AddGestureAndMoveToBallon(balloon->GetTransform(), setDelayAfterScale ? kDelayAfterScale : 0);
        });
    };
    QY::AddressablesManager::LoadAssetPersistentAsync<Template>(address->RuntimeValue(), {this, onLoaded});
}

// Makes the balloon tappable and starts its rise together. A positive delay goes through the
// routine, which calls back with 0 so that it can't wait again.
void LevelComplete::AddGestureAndMoveToBallon(Ref<Transform> balloon, float delay) {
    if (delay > 0) {
        StartRoutine(AddGestureAndMoveToBallonOnDelayAsync(balloon, delay));
        return;
    }
    // The balloon may have been destroyed during the delay.
    if (!balloon) return;
    const auto tap = Gestures::Add<TapGesture>({this, &LevelComplete::OnBalloonTap});
    tap->BindTo(*balloon);
    m_gestureRecognizers.push_back(tap);
    m_ballonsList.push_back(balloon);
}

Routine LevelComplete::AddGestureAndMoveToBallonOnDelayAsync(Ref<Transform> balloon, float delay) {
    co_await Seconds(delay);
    AddGestureAndMoveToBallon(balloon, 0);
}

void LevelComplete::OnBalloonTap(TapGesture& gesture) {
    if (gesture.State() != GestureState::Ended) return;
    // The view is read before the gesture is removed, since the rest of the method works on that
    // balloon.
    const Ref<SceneObject> balloon = gesture.View();
    std::erase_if(m_gestureRecognizers, [&](const Ref<TapGesture>& tap) { return tap.Get() == &gesture || !tap; });
    Gestures::Remove(Ref<Gesture>(&gesture));
    if (!balloon) return;
    // Off the list, the balloon stops rising and bursts where it was tapped. Dead references are
    // dropped in the same pass.
    std::erase_if(m_ballonsList,
                  [&](const Ref<Transform>& rising) { return !rising || rising.Get() == &balloon->GetTransform(); });
    // Only the picture is switched off: the burst is a child, and deactivating the balloon now
    // would hide it as well.
    if (const auto picture = balloon->GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
    const Ref<Transform> burstObject = balloon->GetTransform().Child(0);
    const Ref<ParticleSystem> burst = burstObject ? burstObject->GetComponent<ParticleSystem>() : nullptr;
    if (!burst) return balloon->SetActive(false);
    // The watcher is set up before the burst plays; when the particles have died it deactivates
    // the whole balloon.
    const auto watcher = balloon->AddComponent<QY::ParticleLifetimeEvents>();
    watcher->SetParticleSystem(burst);
    watcher->ParticleDied.Add(balloon, [balloon] {
        if (balloon) balloon->SetActive(false);
    });
    burstObject->SetActive(true);
    burst->Play();
}

void LevelComplete::Update() {
    if (!m_launched) return;
    // Scaling by frame time keeps the speed even: at speed 1, a frame of 0.02 s moves each balloon
    // 0.02 units.
    const float step = balloonSpeed * Time::Delta();
    for (const Ref<Transform>& balloon : m_ballonsList) {
        if (balloon) balloon->Translate(Vec3(0, step, 0));
    }
}

void LevelComplete::OnDisable() {
    if (!m_launched) return;
    // This stops the rise in Update as well as allowing another Play.
    m_launched = false;
    for (const Ref<TapGesture>& tap : m_gestureRecognizers) Gestures::Remove(tap);
    m_gestureRecognizers.clear();
}

}  // namespace Cognara
