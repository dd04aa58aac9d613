/*
 * Keeps a number for each channel of each part and turns them into placements in the skeleton's
 * space. Reset sizes the list and must come first, since the other methods index it unchecked;
 * Apply and BlendTowards then change it, and Place reads it.
 */
#include "engine/skeleton/pose.h"

namespace Engine {

using Channel = Clip::Channel;

void Pose::Reset(const Rig& rig) {
    m_parts.resize(rig.parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i) m_parts[i] = {.attachment = rig.parts[i].setupAttachment};
}

void Pose::Apply(const Clip& animation, float phase) {
    for (const Clip::Track& track : animation.tracks) {
        m_parts[track.target].channels[size_t(track.channel)] = track.At(phase);
    }
    for (const Clip::Switch& change : animation.switches) {
        const int index = change.IndexAt(phase);
        if (index >= 0) SetAttachment(change.target, int(change.values[index].Integer()));
    }
}

void Pose::BlendTowards(const Pose& other, float share) {
    for (size_t i = 0; i < m_parts.size(); ++i) {
        for (size_t channel = 0; channel < Clip::kPoseChannels; ++channel) {
            float& value = m_parts[i].channels[channel];
            const float target = other.m_parts[i].channels[channel];
            value =
                Channel(channel) == Channel::Rotation ? LerpAngle(value, target, share) : Lerp(value, target, share);
        }
        // An attachment cannot be blended, so the other pose's is taken at once, whatever the
        // share.
        m_parts[i].attachment = other.m_parts[i].attachment;
    }
}

void Pose::Place(const Rig& rig, std::vector<Placement>& placements) const {
    static const Placement kOrigin;
    placements.resize(m_parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        // A parent comes earlier in the list, so its placement is ready by now.
        const Placement& parent = rig.parts[i].parent < 0 ? kOrigin : placements[rig.parts[i].parent];
        const Vec2 turn = part[Channel::Rotation] == 0 ? Vec2(1, 0) : Direction(part[Channel::Rotation]);
        const float alpha = part.attachment == Rig::kNoAttachment ? 0 : parent.color.a * Clamp01(part[Channel::Alpha]);
        // Turns the parent's axes and scales them, so children inherit both. Keyed pixels become
        // units first: an offset of 1 and a key of 50 at 100 pixels per unit land 1.5 along the
        // parent's axis.
        placements[i] = {.right = (parent.right * turn.x + parent.up * turn.y) * part[Channel::ScaleX],
                         .up = (parent.up * turn.x - parent.right * turn.y) * part[Channel::ScaleY],
                         .position = parent.Apply(rig.parts[i].offset +
                                                  Vec2(part[Channel::X], part[Channel::Y]) / rig.pixelsPerUnit),
                         .color = {part[Channel::Red], part[Channel::Green], part[Channel::Blue], alpha},
                         .attachment = part.attachment};
    }
}

}  // namespace Engine
