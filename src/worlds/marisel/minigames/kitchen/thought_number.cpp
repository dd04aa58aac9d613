/*
 * Shows and hides a number inside a thought made of bubbles. Bind must come first, while the
 * bubbles have their full size, because it records the scales that Show grows them back to. Show
 * loads the number's picture in the background while the tweens run, and Hide shrinks the bubbles
 * without touching the recorded scales, so the thought can be shown again.
 */
#include "worlds/marisel/minigames/kitchen/thought_number.h"

#include "engine/render/sprite.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace WX {
namespace {

// Both the gap between bubbles and the time each takes, so one starts as the one before it ends.
constexpr float kBubbleStep = 0.25f;  // seconds between the thought's bubbles
constexpr float kNumberFadeSeconds = 0.25f;

}  // namespace

void ThoughtNumber::Bind(Ref<Transform> bubbles, Ref<VectorRenderer> number) {
    m_bubbles = std::move(bubbles);
    m_number = std::move(number);
    // Binding again starts a fresh list; with no bubbles the loop ends at once and the list stays
    // empty.
    m_startScales.clear();
    for (int i = 0; m_bubbles && i < m_bubbles->ChildCount(); ++i)
        m_startScales.push_back(m_bubbles->Child(i)->LocalScale());
}

void ThoughtNumber::Show(Behaviour& owner, const std::vector<std::string>& addresses, int value, float delay,
                         const std::vector<std::string>& sounds) {
    if (!m_bubbles || !m_number) return;
    // A value outside the list loads nothing and leaves the picture as it was, but the bubbles
    // still play.
    if (value >= 0 && value < static_cast<int>(addresses.size())) {
        const Ref<VectorRenderer> number = m_number;
        const Ref<Behaviour> host = &owner;
        QY::AddressablesManager::LoadAssetAsync<Sprite>(addresses[value],
                                                        {&owner,
                                                         [number](AssetRef<Sprite> picture) {
                                                             // The load may end after the number is gone, so the
                                                             // reference is captured by itself and tested on
                                                             // arrival.
                                                             if (number) number->sprite = picture;
                                                         }},
                                                        {&owner, [host](const std::string&) {
                                                             Log::Error("Could not load number from bundle ({})",
                                                                        host ? host->Path() : std::string());
                                                         }});
    }
    const int count = m_bubbles->ChildCount();
    Tweens::Fade(m_number, 1, kNumberFadeSeconds).Delay(kBubbleStep * static_cast<float>(count));
    // Also bounded by the recorded scales, as a child added after Bind has none to grow to.
    for (int i = 0; i < count && i < static_cast<int>(m_startScales.size()); ++i) {
        Transform& bubble = *m_bubbles->Child(i);
        bubble.SetLocalScale(Vec3(0));
        // With a delay of 1 second the third bubble starts at 1 + 0.25 * 2 = 1.5 seconds.
        const auto grow = Tweens::Scale(&bubble, m_startScales[i], kBubbleStep)
                              .Easing(Ease::InOutSine)
                              .Delay(delay + kBubbleStep * static_cast<float>(i));
        if (i < static_cast<int>(sounds.size())) {
            // The sound's name is copied because the tween starts later, when the caller's list
            // may no longer exist. Bubbles beyond the end of that list grow silently.
            grow.OnStart(&owner, [sound = sounds[i]] { QY::SoundManager::PlaySound(sound, false, true); });
        }
    }
}

void ThoughtNumber::Hide(float delay) {
    if (!m_bubbles || !m_number) return;
    Tweens::Fade(m_number, 0, kNumberFadeSeconds);
    for (int i = 0; i < m_bubbles->ChildCount(); ++i) {
        Tweens::Scale(m_bubbles->Child(i), Vec3(0), kBubbleStep)
            .Easing(Ease::InOutSine)
            .Delay(delay + kBubbleStep * static_cast<float>(i));
    }
}

}  // namespace WX
