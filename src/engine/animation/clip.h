#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/core/value.h"

namespace Engine {

/// A keyed animation of some targets: the parts of a rig, or the objects below an animator. Plain data.
struct Clip {
    /// The first three are added to the rest pose and the next two multiply it.
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Field };
    static constexpr size_t kPoseChannels = size_t(Channel::Field);

    /// One number of one target.
    struct Track {
        int target = 0;
        Channel channel = Channel::X;
        std::string field;  ///< "Type.field", for `Channel::Field`
        std::vector<Motion> motions;

        /// Several motions on one channel add up, or multiply.
        float At(float phase) const;
    };

    /// Something of one target that changes at a stroke. What the values mean is up to the clip's user.
    struct Switch {
        int target = 0;
        std::string name;
        std::vector<float> phases;
        std::vector<Value> values;

        /// Which value holds; -1 before the first.
        int IndexAt(float phase) const;
    };

    struct Cue {
        float phase = 0;
        std::string name;
        int parameter = 0;  ///< a number handed along with the name
    };

    static bool IsFactor(Channel channel) { return channel >= Channel::ScaleX && channel != Channel::Field; }

    /// Where the clip is after `time` seconds. One that does not loop stays at its end.
    float PhaseAt(float time, bool loop) const;

    /// Calls `visit(name)` for the cues passed from `from` up to, not including, `to` seconds.
    /// `visit` takes the cue's name, or the whole cue.
    template <class Function>
    void ForEachCue(float from, float to, bool loop, Function visit) const {
        ForEachCueOf(cues, from, to, loop, visit);
    }

    /// The same for cues kept beside the clip.
    template <class Function>
    void ForEachCueOf(const std::vector<Cue>& list, float from, float to, bool loop, Function visit) const {
        if (list.empty()) return;
        const int lastPass = loop ? FloorToInt(to / duration) : 0;
        for (int pass = loop ? std::max(0, FloorToInt(from / duration) - 1) : 0; pass <= lastPass; ++pass) {
            for (const Cue& cue : list) {
                // Just short of the end, so that a last cue still belongs to its own pass.
                const float time = (pass + std::min(cue.phase, 0.999f)) * duration;
                if (time < from || time >= to) continue;
                if constexpr (std::is_invocable_v<Function&, const Cue&>) {
                    visit(cue);
                } else {
                    visit(cue.name);
                }
            }
        }
    }

    std::string name;
    float duration = 1;  ///< seconds, above 0
    std::vector<Track> tracks;
    std::vector<Switch> switches;
    std::vector<Cue> cues;
};

/// Where the thing of that `name` is in a list of clips, parts or the like.
template <class Named>
std::optional<int> IndexByName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

template <class List>
std::vector<std::string> NamesOf(const List& list) {
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item.name);
    return names;
}

std::vector<std::string> CueNames(const std::vector<Clip>& clips);

}  // namespace Engine
