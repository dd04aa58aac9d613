/*
 * Shrinks a flame step by step as water drops enter its trigger, and puts it out at the last
 * counted one. Each counted drop but the last starts a pause, which Update ends once falldownTime
 * has passed. The count, the pause and the running scale tween are shared state that
 * OnTriggerEnter changes together.
 */
#include "worlds/sirenford/rescue_tools/sirenford_fire.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"
#include "framework/utilities/layer_mask_utility.h"

using namespace Engine;

namespace Sirenford {

void SirenfordFire::Describe(Type<SirenfordFire>& type) {
    using Self = SirenfordFire;
    type.Field("tweenTransform", &Self::tweenTransform).Required();
    type.Field("particles", &Self::particles);
    type.Field("otherLayer", &Self::otherLayer);
    type.Field("onContactedSounds", &Self::onContactedSounds);
    type.Field("timesToContactToFinish", &Self::timesToContactToFinish);
    type.Field("falldownTime", &Self::falldownTime);
    type.Field("animationTime", &Self::animationTime);
}
ENGINE_REGISTER(SirenfordFire);

void SirenfordFire::Start() {
    // Each shrink is worked out from this size, so the steps don't compound.
    m_startScale = tweenTransform->LocalScale();
    m_col = GetComponent<Collider>();
}

void SirenfordFire::Update() {
    if (!m_blockTrigger) return;
    m_timer += Time::Delta();
    if (m_timer > falldownTime) m_blockTrigger = false;
}

void SirenfordFire::OnTriggerEnter(Collider& other) {
    if (!QY::Functions::LayerMaskUtility::IsInLayerMask(other, otherLayer)) return;
    other.Owner().SetActive(false);  // the drop is used up
    if (m_blockTrigger) return;
    // At least one, so a setting of zero neither divides by zero nor finishes without a drop.
    const int n = std::max(timesToContactToFinish, 1);
    const int k = ++m_timesContacted;
    if (k > n) {
        if (m_col) m_col->SetEnabled(false);
        return;
    }
    // A shrink still running would pull the scale against the new one.
    m_tween.Kill();
    if (tweenTransform) {
        const float start = m_startScale.x;
        // With three drops and a start size of 1, the sizes are 0.8, 0.6 and then 0.
        const float size = k >= n ? 0 : std::clamp(start * (1 - (1 - kSmallestShare) * k / n), 0.f, start);
        m_tween = Tweens::Scale(tweenTransform, size, animationTime).Easing(Ease::OutSine);
        if (k >= n) {
            // The callback holds its own reference and tests it, since the flame may be gone by
            // then.
            const Ref<Transform> flame = tweenTransform;
            m_tween.OnComplete(this, [flame] {
                if (flame) Destroy(flame->Owner());
            });
        }
    }
    if (!onContactedSounds.empty()) {
        const SoundString& sound =
            onContactedSounds[QY::DataManager::GetRandomRange(0, static_cast<int>(onContactedSounds.size()))];
        if (sound.IsValid()) sound.Play();
    }
    if (k >= n) {
        m_completed = true;
        if (m_col) m_col->SetEnabled(false);
        if (particles) particles->loop ? particles->Stop() : particles->Play();  // smoke stops; a puff of steam
        return;
    }
    if (particles) particles->Play();
    m_blockTrigger = true;
    m_timer = 0;
}

}  // namespace Sirenford
