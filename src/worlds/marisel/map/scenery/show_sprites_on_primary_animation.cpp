/*
 * Shows extra visuals in step with a creature's animation events. ShowSpritesOnPrimaryAnimation
 * hides its child sprites in Start, then fades or drops them in when the primary animation starts,
 * and takes them away when it finishes or after a set time. PlayTacheAnimationOnAnimationStarted
 * passes the start of a secondary animation on to a TacheUIAnimation, which shows its skeleton for
 * a fixed time and ignores requests meanwhile. Listeners are added in Start and removed in
 * OnDestroy.
 */
#include "worlds/marisel/map/scenery/show_sprites_on_primary_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/scenery/skeleton_animation_base.h"

using namespace Engine;

namespace WX {

void ShowSpritesOnPrimaryAnimation::Describe(Type<ShowSpritesOnPrimaryAnimation>& type) {
    using Self = ShowSpritesOnPrimaryAnimation;
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
    type.Field("animType", &Self::animType);
    type.Field("fadeTime", &Self::fadeTime);
    type.Field("fadeInDelay", &Self::fadeInDelay);
    type.Field("rotate", &Self::rotate);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("hideAfterTime", &Self::hideAfterTime);
    type.Field("timeToHide", &Self::timeToHide);
}
ENGINE_REGISTER(ShowSpritesOnPrimaryAnimation);

void ShowSpritesOnPrimaryAnimation::Start() {
    m_renderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& renderer : m_renderers) {
        // For fromTop, both position lists are filled in the order of m_renderers, and ShowSprites
        // and HideSprites pair them by index, so the three must stay aligned. For fadeIn the lists
        // stay empty.
        if (animType == AnimType::fromTop) {
            const Vec3 start = renderer->GetTransform().LocalPosition();
            m_startLocalPositions.push_back(start);
            m_outsideLocalPositions.push_back(start + Vec3(0, kDropHeight, 0));
            renderer->GetTransform().SetLocalPosition(m_outsideLocalPositions.back());
        } else {
            renderer->color = WithAlpha(Colors::kWhite, 0);
        }
    }
    m_alpha = 0;
    m_currentColor.a = 0;
    // The sprites are switched off before the animation is looked up, so they stay hidden even
    // when none is found and Start leaves early.
    for (const Ref<SpriteRenderer>& renderer : m_renderers) renderer->Owner().SetActive(false);
    if (!skeletonAnimation) skeletonAnimation = GetComponentInParent<SkeletonAnimationBase>(Inactive::Include);
    if (!skeletonAnimation) return Owner().SetActive(false);
    skeletonAnimation->onThisPrimaryAnimationStarted.Add(this, &ShowSpritesOnPrimaryAnimation::ShowSprites);
    // Only one thing may end the show: the finish event here, or the timer set in ShowSprites.
    if (!hideAfterTime)
        skeletonAnimation->onThisPrimaryAnimationFinished.Add(this, &ShowSpritesOnPrimaryAnimation::HideSprites);
}

void ShowSpritesOnPrimaryAnimation::OnDestroy() {
    if (!skeletonAnimation) return;
    skeletonAnimation->onThisPrimaryAnimationStarted.Remove(this);
    skeletonAnimation->onThisPrimaryAnimationFinished.Remove(this);
}

// Records the alpha as well as applying it, so that the next fade can start from what is on
// screen. The whole colour is written, so a renderer's own tint gives way to m_currentColor.
void ShowSpritesOnPrimaryAnimation::Paint(float alpha) {
    m_alpha = alpha;
    m_currentColor.a = alpha;
    for (const Ref<SpriteRenderer>& renderer : m_renderers) {
        if (renderer) renderer->color = m_currentColor;
    }
}

void ShowSpritesOnPrimaryAnimation::ShowSprites(Vec3) {
    m_showingSprites = true;
    // Objects are activated before the tweens, since HideSprites and Start leave them inactive.
    for (const Ref<SpriteRenderer>& renderer : m_renderers) renderer->Owner().SetActive(true);
    if (animType == AnimType::fadeIn) {
        // Starts from the current alpha and not from 0: if a hide has only reached 0.4, the
        // sprites go from 0.4 to 1 without a jump.
        QY::Tween::Launch(Tweens::Between(this, m_alpha, 1.f, fadeTime, [this](float value) { Paint(value); })
                              .Easing(Ease::InOutSine)
                              .Delay(fadeInDelay));
    } else {
        for (size_t i = 0; i < m_renderers.size(); ++i) {
            // OutElastic carries a sprite past its resting place and lets it swing back before it
            // settles there.
            QY::Tween::Launch(Tweens::MoveLocal(m_renderers[i], m_startLocalPositions[i], fadeTime)
                                  .Easing(Ease::OutElastic)
                                  .Delay(fadeInDelay));
        }
    }
    // timeToHide counts from this call and includes the entrance. With a delay of 0.5, a fadeTime
    // of 1 and a timeToHide of 4, the sprites are fully shown for 2.5 seconds. The position only
    // fills the event's parameter, which HideSprites ignores.
    if (hideAfterTime) CallAfter("hide", timeToHide, [this] { HideSprites(GetTransform().Position()); });
}

void ShowSpritesOnPrimaryAnimation::HideSprites(Vec3) {
    // Cleared at the start of the exit, so the spinning in Update stops while the sprites are
    // still leaving.
    m_showingSprites = false;
    if (animType == AnimType::fadeIn) {
        // One tween drives the alpha of all the sprites, so its single completion switches them
        // all off; doing that earlier would cut the fade short.
        QY::Tween::Launch(Tweens::Between(this, m_alpha, 0.f, fadeTime, [this](float value) { Paint(value); })
                              .Easing(Ease::InOutSine),
                          {this, [this] {
                               for (const Ref<SpriteRenderer>& renderer : m_renderers)
                                   renderer->Owner().SetActive(false);
                           }});
        return;
    }
    for (size_t i = 0; i < m_renderers.size(); ++i) {
        const Ref<SpriteRenderer> renderer = m_renderers[i];
        // Each sprite has its own move and switches itself off on arrival. The callback holds the
        // renderer itself, not the index, and tests it in case it has gone by then.
        QY::Tween::Launch(Tweens::MoveLocal(renderer, m_outsideLocalPositions[i], fadeTime).Easing(Ease::InOutSine),
                          {this, [renderer] {
                               if (renderer) renderer->Owner().SetActive(false);
                           }});
    }
}

void ShowSpritesOnPrimaryAnimation::Update() {
    if (!m_showingSprites || !rotate) return;
    for (const Ref<SpriteRenderer>& renderer : m_renderers) {
        if (renderer) renderer->GetTransform().Rotate({0, 0, rotationSpeed * Time::Delta()});
    }
}

void TacheUIAnimation::Describe(Type<TacheUIAnimation>& type) {
    type.Field("skeleton", &TacheUIAnimation::skeleton);
    type.Field("animationName", &TacheUIAnimation::animationName);
}
ENGINE_REGISTER(TacheUIAnimation);

void TacheUIAnimation::Start() {
    // With no skeleton assigned, the first direct child is tried, and animationName is replaced
    // even if it was set. A child without a SkeletonGraphic leaves skeleton null, and play
    // requests then do nothing.
    if (!skeleton && GetTransform().ChildCount() > 0) {
        skeleton = GetTransform().Child(0)->Owner().GetComponent<SkeletonGraphic>();
        animationName = "eau_screen_on";
    }
    if (skeleton) skeleton->Owner().SetActive(false);
}

void TacheUIAnimation::PlayTacheAnimation(Color color) {
    // Tested before the colour is set, so that a request arriving mid-play cannot recolour the
    // splash on screen.
    if (m_animationPlaying) return;
    if (skeleton) skeleton->color = color;
    PlayTacheAnimation();
}

void TacheUIAnimation::PlayTacheAnimation() {
    if (m_animationPlaying || !skeleton) return;
    m_animationPlaying = true;
    skeleton->Owner().SetActive(true);
    skeleton->SetAnimation(0, animationName, false);
    // The end comes from a fixed time, not from the animation's length, so a clip longer than
    // kPlayingSeconds would be cut off when the skeleton is hidden.
    CallAfter("allow", kPlayingSeconds, [this] { AllowLaunchAnimation(); });
}

void TacheUIAnimation::AllowLaunchAnimation() {
    m_animationPlaying = false;
    if (skeleton) skeleton->Owner().SetActive(false);
}

void PlayTacheAnimationOnAnimationStarted::Describe(Type<PlayTacheAnimationOnAnimationStarted>& type) {
    using Self = PlayTacheAnimationOnAnimationStarted;
    type.Field("tacheAnimation", &Self::tacheAnimation);
    type.Field("useColor", &Self::useColor);
    type.Field("tacheColor", &Self::tacheColor);
    type.Field("skeletonAnimation", &Self::skeletonAnimation);
}
ENGINE_REGISTER(PlayTacheAnimationOnAnimationStarted);

void PlayTacheAnimationOnAnimationStarted::Start() {
    // The search includes inactive objects, so a splash that is switched off can still be found.
    if (!tacheAnimation) tacheAnimation = FindComponent<TacheUIAnimation>(Inactive::Include);
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimationBase>();
    // Both ends are needed. If either is missing, only this component is removed and the object
    // itself stays.
    if (!tacheAnimation || !skeletonAnimation) return Destroy(this);
    skeletonAnimation->onThisSecondaryAnimationStarted.Add(this,
                                                           &PlayTacheAnimationOnAnimationStarted::PlayTacheAnimation);
}

void PlayTacheAnimationOnAnimationStarted::OnDestroy() {
    if (skeletonAnimation) skeletonAnimation->onThisSecondaryAnimationStarted.Remove(this);
}

void PlayTacheAnimationOnAnimationStarted::PlayTacheAnimation(Vec3) {
    if (!tacheAnimation) return;
    // The call without a colour leaves the skeleton's colour alone, so it shows whichever colour
    // was set last.
    useColor ? tacheAnimation->PlayTacheAnimation(tacheColor) : tacheAnimation->PlayTacheAnimation();
}

}  // namespace WX
