/*
 * Multiplies a group's volume with those of its parents: 0.5 below 0.8 gives 0.4.
 */
#include "engine/audio/mixer_group.h"

namespace Engine {
namespace {

constexpr int kDeepestNesting = 8;  ///< data may name parents in a circle

}  // namespace

void MixerGroup::Describe(Type<MixerGroup>& type) {
    type.Field("volume", &MixerGroup::volume);
    type.Field("parent", &MixerGroup::parent);
}
ENGINE_REGISTER(MixerGroup);

float MixerGroup::Gain() const {
    float gain = 1;
    const MixerGroup* group = this;
    // Counts this group as the first of eight, so a circle of parents ends too.
    for (int depth = 0; group && depth < kDeepestNesting; ++depth, group = group->parent.Get()) gain *= group->volume;
    return gain;
}

}  // namespace Engine
