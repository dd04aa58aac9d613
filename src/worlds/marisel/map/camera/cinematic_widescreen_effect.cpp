/*
 * Slides two bars over the edges of the view and back while fading the listed canvas groups the
 * opposite way. The flag m_effectActive makes each of show and hide work only from the other's
 * state, so repeated calls change nothing. It flips when a movement begins, not when it ends.
 */
#include "worlds/marisel/map/camera/cinematic_widescreen_effect.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace WX {

void CinematicWidescreenEffect::Describe(Type<CinematicWidescreenEffect>& type) {
    using Self = CinematicWidescreenEffect;
    type.Field("m_topBar", &Self::m_topBar);
    type.Field("m_bottomBar", &Self::m_bottomBar);
    type.Field("m_canvasToHideInAnimation", &Self::m_canvasToHideInAnimation);
    type.Field("m_barSize", &Self::m_barSize);
    type.Field("m_animationTime", &Self::m_animationTime);
    type.Operation("ShowCinematicBars", &Self::ShowCinematicBars);
    type.Operation("HideCinematicBars", &Self::HideCinematicBars);
}
ENGINE_REGISTER(CinematicWidescreenEffect);

// Bars that were not assigned are taken from the first two children, top before bottom. If either
// is still absent, the whole object is destroyed.
void CinematicWidescreenEffect::Start() {
    const auto& transform = GetTransform();
    if (!m_topBar && transform.ChildCount() > 0) m_topBar = transform.Child(0)->Owner().GetComponent<RectTransform>();
    if (!m_bottomBar && transform.ChildCount() > 1) {
        m_bottomBar = transform.Child(1)->Owner().GetComponent<RectTransform>();
    }
    if (!m_topBar || !m_bottomBar) {
        Log::Error("Could not assign the bars for cinematic effect on {}", Path());
        return Destroy(&Owner());
    }
    m_topBar->SetSizeDelta({0, m_barSize});
    m_bottomBar->SetSizeDelta({0, m_barSize});
    // Set only to get past the guard in HideCinematicBars, which then switches the bars off
    // without animation.
    m_effectActive = true;
    HideCinematicBars(false);
}

void CinematicWidescreenEffect::ShowCinematicBars() {
    if (m_effectActive || !m_topBar || !m_bottomBar) return;
    m_effectActive = true;
    // Each bar starts one bar height outside its resting place, at 40 and -40 with the default
    // size, and slides to 0.
    m_topBar->SetAnchoredPosition({0, m_barSize});
    m_bottomBar->SetAnchoredPosition({0, -m_barSize});
    m_topBar->Owner().SetActive(true);
    m_bottomBar->Owner().SetActive(true);
    QY::Tween::Launch(Tweens::MoveAnchoredY(m_topBar, 0, m_animationTime).Easing(Ease::InOutSine));
    QY::Tween::Launch(Tweens::MoveAnchoredY(m_bottomBar, 0, m_animationTime).Easing(Ease::InOutSine));
    for (const Ref<CanvasGroup>& group : m_canvasToHideInAnimation) {
        if (!group) continue;
        // Input is cut before the fade starts, so half-faded buttons can't be pressed. With the
        // default time the bars take 0.5 seconds and the fade 1.
        group->blocksRaycasts = false;
        QY::Tween::LaunchAlpha(group, 0, 2 * m_animationTime).Easing(Ease::InOutSine);
    }
}

void CinematicWidescreenEffect::HideCinematicBars(bool animate) {
    if (!m_effectActive) return;
    m_effectActive = false;
    // This way out leaves the canvas groups untouched, both their alpha and their input.
    if (!animate) return SetInactive();
    for (const Ref<CanvasGroup>& group : m_canvasToHideInAnimation) {
        if (!group) continue;
        QY::Tween::LaunchAlpha(group, 1, 2 * m_animationTime,
                               {this,
                                [group] {
                                    // Input returns only once the group is fully visible. The
                                    // group is checked again because it may be gone by the time
                                    // the fade ends.
                                    if (group) group->blocksRaycasts = true;
                                }})
            .Easing(Ease::InOutSine);
    }
    if (!m_topBar || !m_bottomBar) return;
    QY::Tween::Launch(Tweens::MoveAnchoredY(m_topBar, m_barSize, m_animationTime).Easing(Ease::InOutSine));
    // Only this tween switches the bars off; both last equally long, so the top bar has arrived as
    // well.
    QY::Tween::Launch(Tweens::MoveAnchoredY(m_bottomBar, -m_barSize, m_animationTime).Easing(Ease::InOutSine),
                      {this, &CinematicWidescreenEffect::SetInactive});
}

void CinematicWidescreenEffect::SetInactive() {
    if (m_topBar) m_topBar->Owner().SetActive(false);
    if (m_bottomBar) m_bottomBar->Owner().SetActive(false);
}

}  // namespace WX
