#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/skeleton/rig.h"

namespace Engine {

/// How each part of a rig differs from the set-up pose, and where that puts it.
class Pose {
public:
    /// A part in the skeleton's own space.
    struct Placement {
        Vec2 right{1, 0}, up{0, 1}, position{0};
        Color color;  ///< its alpha holds its parents' too, and is 0 under a part that shows nothing
        int attachment = 0;

        Vec2 Apply(Vec2 point) const { return position + right * point.x + up * point.y; }
    };

    /// Back to the set-up pose.
    void Reset(const Rig& rig);
    void SetAttachment(int part, int attachment) { m_parts[part].attachment = attachment; }
    /// Overwrites what the animation keys and leaves the rest.
    void Apply(const Clip& animation, float phase);
    /// Goes that share of the way to another pose of the same rig.
    void BlendTowards(const Pose& other, float share);

    /// One for each part.
    void Place(const Rig& rig, std::vector<Placement>& placements) const;

private:
    struct Part {
        float operator[](Clip::Channel channel) const { return channels[size_t(channel)]; }

        std::array<float, Clip::kPoseChannels> channels = {0, 0, 0, 1, 1, 1, 1, 1, 1};
        int attachment = 0;
    };

    std::vector<Part> m_parts;
};

}  // namespace Engine
