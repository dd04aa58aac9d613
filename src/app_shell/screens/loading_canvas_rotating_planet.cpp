/*
 * Shows and hides the loading picture by tweens: a mask value on the backdrop's material wipes it
 * in and out, while the graphics grow, turn and shrink on top. `Show` and `StopLoadingCanvasAsync`
 * are tasks that can overlap, because a new show may begin while the last one is still being
 * hidden. `m_playing` tells whether a show is on, and `m_shows` numbers the shows, so that a hide
 * can notice after a wait that its picture now belongs to a later one.
 */
#include "app_shell/screens/loading_canvas_rotating_planet.h"

#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace {

constexpr char kMaskValue[] = "_MaskValue";
constexpr int kCanvasOrder = 500;

// Of `fadeTimeUnit`.
constexpr float kLeadShare = 0.33f, kGrowShare = 1.15f;

constexpr float kHideDelay = 0.15f;                                          // seconds
constexpr float kPlanetSeconds = 5, kWheelSeconds = 1, kBumpSeconds = 0.2f;  // for a turn, or a bump
constexpr float kBumpHeight = 5;                                             // canvas units

}  // namespace

void LoadingCanvasRotatingPlanet::Describe(Type<LoadingCanvasRotatingPlanet>& type) {
    using Self = LoadingCanvasRotatingPlanet;
    type.Field("fadeTimeUnit", &Self::fadeTimeUnit);
    type.Field("backgroundImage", &Self::backgroundImage).Required();
    type.Field("graphicsParent", &Self::graphicsParent).Required();
    type.Field("planetRt", &Self::planetRt).Required();
    type.Field("hexleyRt", &Self::hexleyRt).Required();
    type.Field("wheels", &Self::wheels);
}
ENGINE_REGISTER(LoadingCanvasRotatingPlanet);

void LoadingCanvasRotatingPlanet::Wake() {
    // The resting place must be read before the first bump moves the truck; `StopAnimationTweens`
    // puts it back there.
    hexleyAnchoredPosStart = hexleyRt->AnchoredPosition();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->sortingLayer = SortingLayer::Effects;
    canvas->order = kCanvasOrder;
    SetActive(false);
}

Task<> LoadingCanvasRotatingPlanet::Show(float maskFrom, float maskSeconds) {
    // A second call during a show returns at once, without waiting for the picture to be complete.
    if (std::exchange(m_playing, true)) co_return;
    ++m_shows;
    // A hide may still be running its tweens on the same parts; they would pull against the new
    // ones.
    StopAnimationTweens();
    SetActive(true);
    // The backdrop catches touches from the start of the show, even before the wipe has covered
    // the screen.
    backgroundImage->raycastTarget = true;
    backgroundImage->material->SetFloat(kMaskValue, maskFrom);
    Tweens::MaterialFloat(backgroundImage->material, kMaskValue, 1, maskSeconds).Easing(Ease::Linear);
    PlayAnimationTweens();
    // The wait matches the growth of the graphics, delay included: 0.33 + 1.15 = 1.48 units, so
    // 1.48 s for a unit of one second. It is the same without the fade-in.
    co_await Seconds(fadeTimeUnit * (kLeadShare + kGrowShare));
}

void LoadingCanvasRotatingPlanet::PlayAnimationTweens() {
    graphicsParent->SetLocalScale(0);
    Tweens::Scale(graphicsParent, 1, fadeTimeUnit * kGrowShare).Delay(fadeTimeUnit * kLeadShare).Easing(Ease::OutBack);
    Tweens::RotateBy(planetRt, 360, kPlanetSeconds).Easing(Ease::Linear).Loops(kForever);
    Tweens::MoveAnchoredY(hexleyRt, hexleyAnchoredPosStart.y + kBumpHeight, kBumpSeconds)
        .Easing(Ease::Linear)
        .PingPong();
    // The wheels turn against the planet and five times as fast, one turn a second.
    for (const auto& wheel : wheels) Tweens::RotateBy(wheel, -360, kWheelSeconds).Easing(Ease::Linear).Loops(kForever);
}

void LoadingCanvasRotatingPlanet::StopAnimationTweens() {
    Tweens::Kill(backgroundImage->material);
    Tweens::Kill(graphicsParent);
    Tweens::Kill(hexleyRt);
    // Killing a tween leaves its target wherever it had got to, so position and rotation are reset
    // by hand.
    hexleyRt->SetAnchoredPosition(hexleyAnchoredPosStart);
    std::vector<Ref<Transform>> turning = wheels;
    turning.emplace_back(planetRt);
    for (const auto& part : turning) {
        Tweens::Kill(part);
        part->SetLocalRotation(kNoRotation);
    }
}

Task<> LoadingCanvasRotatingPlanet::StopLoadingCanvasAsync() {
    if (!std::exchange(m_playing, false)) {
        // Whoever asks may have activated the object first, and nobody else would put it away.
        if (!Tweens::IsTweening(planetRt)) SetActive(false);
        co_return;
    }
    // Holds the number of the show being hidden. If it was 3 and another show begins during a
    // wait, `m_shows` becomes 4 and this hide leaves the picture alone from then on.
    const auto overtaken = [this, show = m_shows] { return m_shows != show; };
    Tweens::Kill(backgroundImage->material);
    backgroundImage->raycastTarget = false;
    co_await Seconds(kHideDelay);
    if (!overtaken()) {
        Tweens::MaterialFloat(backgroundImage->material, kMaskValue, 0, fadeTimeUnit)
            .Delay(fadeTimeUnit * kLeadShare)
            .Easing(Ease::Linear);
        // A short load can end while the graphics are still growing, and that tween would fight
        // the shrinking.
        Tweens::Kill(graphicsParent);
        Tweens::Scale(graphicsParent, 0, fadeTimeUnit).Easing(Ease::InBack);
    }
    // Covers the slower of the two tweens, the mask: a delay of 0.33 units and a run of 1. The
    // graphics are gone after 1 unit.
    co_await Seconds(fadeTimeUnit * (1 + kLeadShare));
    co_await NextFrame{};
    if (overtaken()) co_return;
    StopAnimationTweens();
    SetActive(false);
}
