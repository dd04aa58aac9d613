/*
 * Evaluates a clip: tracks fold their motions into one number from the neutral 0 or 1, and seconds
 * become a phase.
 */
#include "engine/animation/clip.h"

namespace Engine {

float Clip::Track::At(float phase) const {
    const bool multiplies = IsFactor(channel);
    float total = multiplies ? 1 : 0;
    for (const Motion& motion : motions) {
        const float value = std::visit([phase](const auto& kind) { return kind.At(phase); }, motion);
        total = multiplies ? total * value : total + value;
    }
    return total;
}

int Clip::Switch::IndexAt(float phase) const {
    // upper_bound needs ascending phases and finds the first later one: with {0, 0.5}, a phase of
    // 0.5 gives 1 and 0.2 gives 0.
    return int(std::ranges::upper_bound(phases, phase) - phases.begin()) - 1;
}

float Clip::PhaseAt(float time, bool loop) const {
    const float passes = time / duration;
    return loop ? passes - std::floor(passes) : Clamp01(passes);
}

std::vector<std::string> CueNames(const std::vector<Clip>& clips) {
    std::vector<std::string> names;
    for (const Clip& clip : clips) std::ranges::copy(NamesOf(clip.cues), std::back_inserter(names));
    return names;
}

}  // namespace Engine
