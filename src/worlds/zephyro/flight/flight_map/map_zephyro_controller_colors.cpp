// The map's moods: the sky, space and ground colours, and the foreground clouds.
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/flight_map/map_zephyro_controller.h"
#include "worlds/zephyro/flight/flight_map/zephyro_set_clouds_colors.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// With the 0.25 s delay added, a call to clear the foreground clouds takes about 2.75 s in all,
// and bringing them back about 1.75 s.
constexpr float kForegroundFadeSeconds = 2.5f;
constexpr float kForegroundBackSeconds = 1.5f;
constexpr float kForegroundDelay = 0.25f;

}  // namespace

// An unset variable gives an empty tween, which NewColorSequence tests for and leaves out. The
// starting colour is read when the tween is built, so a change that replaces another one sets off
// from the colour reached so far.
Tween MapZephyroController::TweenColor(const ColorVariable& variable, Color target, float tweenTime) {
    if (!variable) return {};
    // The setter runs on later frames, after this call has returned, so it captures its own copy
    // of the reference and not the parameter.
    const ColorVariable held = variable;
    return Tweens::Between(this, held->Color(), target, tweenTime,
                           [held](Color color) {
                               if (held) held->SetColor(color);
                           })
        .Easing(Ease::InOutSine)
        .WithTarget(this);
}

Sequence MapZephyroController::NewColorSequence(std::initializer_list<ColorTarget> targets, float tweenTime,
                                                Done onComplete, Done onKilled) {
    Sequence sequence = Tweens::NewSequence(this);
    for (const auto& [variable, color] : targets) {
        // Inserting each tween at 0 makes them run side by side: three colours with a tweenTime of
        // 2 take 2 seconds together, not 6.
        if (const Tween tween = TweenColor(*variable, color, tweenTime)) sequence.Insert(0, tween);
    }
    // Both callbacks are optional, and calling an empty std::function throws, hence the test
    // inside each wrapper.
    sequence.OnComplete(this, [onComplete] {
        if (onComplete) onComplete();
    });
    sequence.OnKill(this, [onKilled] {
        if (onKilled) onKilled();
    });
    return sequence;
}

void MapZephyroController::TweenSkyColors(Color color, float tweenTime, Done onComplete, Done onKilled) {
    TweenSkyColors(color, color, color, tweenTime, std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenSkyColors(Color top, Color middle, Color bottom, float tweenTime, Done onComplete,
                                          Done onKilled) {
    // The running change is stopped first, or two sequences would write the same variables on each
    // frame. No variable is required here: unset ones are skipped one by one in TweenColor.
    m_skySequence.Kill();
    m_skySequence = NewColorSequence({{&skyTopColor, top}, {&skyCenterColor, middle}, {&skyBottomColor, bottom}},
                                     tweenTime, std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenSpaceColors(Color top, Color middle, float tweenTime, Done onComplete, Done onKilled) {
    // Space needs both variables. If one is unset, nothing moves and neither callback is called,
    // so a caller must not count on hearing back.
    if (!spaceTopColor || !spaceCenterColor) return;
    m_spaceSequence.Kill();
    m_spaceSequence = NewColorSequence({{&spaceTopColor, top}, {&spaceCenterColor, middle}}, tweenTime,
                                       std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenGroundColors(Color color, float tweenTime, Done onComplete, Done onKilled) {
    TweenGroundColors(color, color, tweenTime, std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenGroundColors(Color top, Color bottom, float tweenTime, Done onComplete, Done onKilled) {
    // One ground variable is enough, since the other is skipped when the sequence is built. With
    // neither, the call returns without running a callback.
    if (!topGroundColor && !bottomGroundColor) return;
    m_groundSequence.Kill();
    // This must follow the kill: if the sequence being cut off was a return to default, its killed
    // callback has just set the flag to true.
    m_groundColorsEqualsInitial = false;
    m_groundSequence = NewColorSequence({{&topGroundColor, top}, {&bottomGroundColor, bottom}}, tweenTime,
                                        std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenSkyColorsToDefault(float tweenTime, Done onComplete, Done onKilled) {
    // The plain Color() only fills the slot of an unset variable and is never shown, because
    // TweenColor makes no tween for it.
    const auto initial = [](const ColorVariable& variable) { return variable ? variable->InitialValue : Color(); };
    TweenSkyColors(initial(skyTopColor), initial(skyCenterColor), initial(skyBottomColor), tweenTime,
                   std::move(onComplete), std::move(onKilled));
}

void MapZephyroController::TweenSpaceColorsToDefault(float tweenTime, Done onComplete, Done onKilled) {
    // TweenSpaceColors makes the same test, but the initial values are read through both
    // references before it is entered.
    if (!spaceTopColor || !spaceCenterColor) return;
    TweenSpaceColors(spaceTopColor->InitialValue, spaceCenterColor->InitialValue, tweenTime, std::move(onComplete),
                     std::move(onKilled));
}

// Builds its own sequence and does not go through TweenGroundColors, which would mark the colours
// as changed. The flag turns true when the sequence ends, whether it completes or is killed; a
// TweenGroundColors that cuts it off then sets it back to false.
void MapZephyroController::TweenGroundColorsToDefault(float tweenTime, Done onComplete, Done onKilled) {
    if (!topGroundColor && !bottomGroundColor) return;
    m_groundSequence.Kill();
    const auto initial = [](const ColorVariable& variable) { return variable ? variable->InitialValue : Color(); };
    const auto back = [this] { m_groundColorsEqualsInitial = true; };
    m_groundSequence = NewColorSequence(
        {{&topGroundColor, initial(topGroundColor)}, {&bottomGroundColor, initial(bottomGroundColor)}}, tweenTime,
        [back, onComplete] {
            // The flag is set before the caller's callback, so GroundColorsEqualsInitial already
            // answers true inside it.
            back();
            if (onComplete) onComplete();
        },
        [back, onKilled] {
            back();
            if (onKilled) onKilled();
        });
}

void MapZephyroController::ResetSkyColorsToDefault() {
    // A sequence left running would write over the reset values on its next step.
    m_skySequence.Kill();
    for (const ColorVariable* variable : {&skyTopColor, &skyCenterColor, &skyBottomColor})
        if (*variable) (*variable)->Reset();
}

void MapZephyroController::ResetGroundColorsToDefault() {
    m_groundSequence.Kill();
    for (const ColorVariable* variable : {&topGroundColor, &bottomGroundColor})
        if (*variable) (*variable)->Reset();
}

// Fades the foreground groups by alpha alone: the targets are the group's own gradient colours
// with alpha 0, so the clouds do not shift in hue while they vanish.
void MapZephyroController::TweenForegroundCloudsToAlphaZero() {
    for (const auto& group : m_cloudControllers) {
        if (!group || !group->isForegroundClouds) continue;
        const auto& stops = group->gradient.Stops();
        // The last gradient stop is the top and the first is the bottom. Stops running from grey
        // to blue give a clear blue top and a clear grey bottom; a gradient without stops counts
        // as white.
        Color top = stops.empty() ? Color(1, 1, 1, 1) : stops.back().color;
        Color bottom = stops.empty() ? Color(1, 1, 1, 1) : stops.front().color;
        top.a = bottom.a = 0;
        group->TweenColors(top, bottom, kForegroundFadeSeconds, kForegroundDelay);
    }
}

void MapZephyroController::TweenForegroundCloudsToDefault() {
    for (const auto& group : m_cloudControllers)
        if (group && group->isForegroundClouds) group->TweenColorsToDefault(kForegroundBackSeconds, kForegroundDelay);
}

}  // namespace ZEPHYRO
