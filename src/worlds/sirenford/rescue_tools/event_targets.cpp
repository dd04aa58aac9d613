/*
 * Counts hits on targets until they are cleared, and animates smaller objects of the map events.
 * Hits come in through GetHit, called directly or by OnTriggerEnter when a marked object touches
 * the target. The hit that reaches nMaxHits invokes OnCleaned, and removal is left to a separate
 * call of Kill. A rock uses the same count to choose its picture. The lost item and the floating
 * object count no hits: one repeats a scale sequence, the other moves until its time is up.
 */
#include "worlds/sirenford/rescue_tools/event_targets.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;

namespace Sirenford {

void SirenfordClearable::Describe(Type<SirenfordClearable>& type) {
    using Self = SirenfordClearable;
    type.Base<SirenfordGameEventObject>();
    type.Field("graphics", &Self::graphics);
    type.Field("manageCollisions", &Self::manageCollisions);
    type.Field("counterTag", &Self::counterTag);
    type.Field("nMaxHits", &Self::nMaxHits);
    type.Operation("GetHit", &Self::GetHit);
}
ENGINE_REGISTER(SirenfordClearable);

// Inactive children are searched too, so a target whose collider is still switched off finds it.
// This replaces a collider given earlier through SetCollider.
void SirenfordClearable::Start() { m_hitCollider = GetComponentInChildren<Engine::Collider>(Inactive::Include); }

void SirenfordClearable::OnTriggerEnter(Engine::Collider& other) {
    // An empty tag would be found in every name: the truck's and the hammer's own colliders would count as hits.
    if (!manageCollisions || counterTag.empty()) return;
    const std::string& name = other.Owner().Name();
    // The tag may stand anywhere in the name, so copies with a longer name still match.
    if (name.find(counterTag) == std::string::npos) return;
    GetHit();
    // Only a counted object that is also a bullet is switched off; other marked objects stay
    // active and can touch again.
    if (name.find(bulletTag) != std::string::npos) other.Owner().SetActive(false);
}

void SirenfordClearable::GetHit() {
    // With nMaxHits at 3, the first two hits only count and the third invokes OnCleaned.
    if (++nHits >= nMaxHits) OnCleaned.Invoke(this);
}

void SirenfordClearable::Kill() {
    Log::Error("OVERRIDE THIS");
    Destroy(Owner());
}

void SirenfordRock::Describe(Type<SirenfordRock>& type) {
    using Self = SirenfordRock;
    type.Base<SirenfordClearable>();
    type.Field("OnHitEvent", &Self::OnHitEvent);
    type.Field("switchState", &Self::switchState);
    type.Field("hitParticleSystem", &Self::hitParticleSystem);
    type.Field("deathParticleSystem", &Self::deathParticleSystem);
    type.Field("hitAnimDuration", &Self::hitAnimDuration);
    type.Field("yHitDeformationCoeff", &Self::yHitDeformationCoeff);
    type.Field("sfxHit", &Self::sfxHit);
    type.Field("sfxKill", &Self::sfxKill);
}
ENGINE_REGISTER(SirenfordRock);

void SirenfordRock::Wake() {
    SirenfordClearable::Wake();
    // One more hit than there are pictures, whatever nMaxHits was set to: with two pictures, hits
    // 1 and 2 show them and hit 3 clears the rock.
    if (!switchState.empty()) nMaxHits = static_cast<int>(switchState.size()) + 1;
}

/// The squash keeps the picture's area.
void SirenfordRock::Start() {
    SirenfordClearable::Start();
    // A height factor of 0.6 gives a width factor of about 1.67. At zero or below there is no
    // usable reciprocal, so the width factor stays 1.
    if (yHitDeformationCoeff > 0) m_xHitDeformationCoeff = 1 / yHitDeformationCoeff;
}

void SirenfordRock::GetHit() {
    // The base runs first because the picture and the early return below depend on the raised
    // nHits. The clearing hit still raises OnHitEvent but skips the squash and the hit sound.
    SirenfordClearable::GetHit();
    if (OnHitEvent) OnHitEvent->Raise();
    if (nHits >= nMaxHits) return;
    if (sfxHit.IsValid()) sfxHit.Play();
    const size_t state = static_cast<size_t>(nHits - 1);
    if (m_renderer && state < switchState.size()) m_renderer->SetSprite(switchState[state]);
    if (hitParticleSystem) hitParticleSystem->Play();
    if (!graphics) return;
    const Vec3 scale = graphics->LocalScale();
    Tweens::Kill(graphics);
    Tweens::NewSequence(graphics)
        .Append(Tweens::Scale(graphics, Vec3(scale.x * m_xHitDeformationCoeff, scale.y * yHitDeformationCoeff, scale.z),
                              hitAnimDuration / 2))
        .Append(Tweens::Scale(graphics, scale, hitAnimDuration / 2));
}

void SirenfordRock::Kill() {
    constexpr float kRockShare = 0.2f;  // of the dust's time, before the rock goes
    if (sfxKill.IsValid()) sfxKill.Play();
    float duration = 0;
    if (deathParticleSystem) {
        // Detached first, or the dust would be destroyed together with the rock.
        deathParticleSystem->GetTransform().SetParent(nullptr);
        deathParticleSystem->Play();
        duration = deathParticleSystem->duration;
        Destroy(deathParticleSystem->Owner(), duration + 1);
    }
    // Dust of 2 seconds lets the rock go after 0.4 and is itself destroyed after 3. Without dust
    // the delay is zero.
    Destroy(Owner(), kRockShare * duration);
}

void SirenfordLostItem::Describe(Type<SirenfordLostItem>& type) {
    using Self = SirenfordLostItem;
    type.Base<SirenfordGameEventObject>();
    type.Field("graphics", &Self::graphics);
    type.Field("bumpAnimationTime", &Self::bumpAnimationTime);
    type.Field("delayBetweenBumps", &Self::delayBetweenBumps);
    type.Field("maxBumpScaleCoeff", &Self::maxBumpScaleCoeff);
    type.Operation("Init", &Self::Init);
    type.Operation("StopSequence", &Self::StopSequence);
}
ENGINE_REGISTER(SirenfordLostItem);

void SirenfordLostItem::Init(AssetRef<Sprite> sprite) {
    if (!graphics) return;
    m_renderer = graphics->GetComponent<Engine::SpriteRenderer>();
    if (m_renderer) m_renderer->SetSprite(std::move(sprite));
    // The first wait is one to two times the set delay, 2 to 4 seconds by default, so items
    // started together don't bump in step.
    m_delay = delayBetweenBumps + QY::DataManager::GetRandomRange(0.f, delayBetweenBumps);
    // The present scale becomes the rest scale, so Init should run while the picture is not in
    // mid-bump.
    m_minScale = graphics->LocalScale();
    m_maxScale = m_minScale * maxBumpScaleCoeff;
    m_halfAnimationTime = bumpAnimationTime / 2;
    BumpAnimation();
}

void SirenfordLostItem::BumpAnimation() {
    if (!graphics) return;
    m_sequence = Tweens::NewSequence(this)
                     .Wait(m_delay)
                     .Append(Tweens::Scale(graphics, m_maxScale, m_halfAnimationTime))
                     .Append(Tweens::Scale(graphics, m_minScale, m_halfAnimationTime))
                     .OnComplete(this, [this] {
                         // Later rounds drop the random part: by default a bump of 1.2 seconds
                         // follows each wait of 2.
                         m_delay = delayBetweenBumps;
                         BumpAnimation();
                     });
}

void SirenfordFloatingObject::Describe(Type<SirenfordFloatingObject>& type) {
    using Self = SirenfordFloatingObject;
    type.Base<SirenfordGameEventObject>();
    type.Field("gravityScale", &Self::gravityScale);
    type.Field("lifeTime", &Self::lifeTime);
    type.Field("minSpeed", &Self::minSpeed);
    type.Field("maxSpeed", &Self::maxSpeed);
}
ENGINE_REGISTER(SirenfordFloatingObject);

void SirenfordFloatingObject::Start() {
    m_speed = minSpeed + (maxSpeed - minSpeed) * QY::DataManager::GetRandomRange(0.f, 1.f);
    // The velocity is fixed here once. A speed of 2 with a gravityScale of -0.5 gives 1 unit per
    // second upwards.
    m_velocity = Vec3(0, -1, 0) * m_speed * gravityScale;
}

void SirenfordFloatingObject::Update() {
    m_elapsedTime += Time::Delta();
    // Checked before moving, so an object with a lifetime of zero goes at its first update.
    if (m_elapsedTime >= lifeTime) return Destroy(Owner());
    if (gravityScale != 0) GetTransform().Move(m_velocity * Time::Delta());
}

}  // namespace Sirenford
