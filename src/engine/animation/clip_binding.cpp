/*
 * Writes clips onto the objects below an animator. The constructor looks up the targets and makes
 * one entry for each distinct target, channel and field over all clips. `Begin` points the entries
 * at the new clip's tracks and notes where blending starts, then `Show` writes the numbers and
 * after them the switches whose index changed. `Begin` has to come first, as `Show` reads the clip
 * it sets.
 */
#include "engine/animation/clip_binding.h"

namespace Engine {

ClipBinding::ClipBinding(const AnimatorController& controller, Transform& root) : m_controller(controller) {
    for (const std::string& path : controller.paths) m_targets.push_back(path == "." ? root : root.FindChild(path));
    for (const Clip& clip : controller.clips) {
        for (const Clip::Track& track : clip.tracks) {
            // `model` points into the controller's clips, as `track` does later, so the controller
            // must outlive the binding and its clips must stay in place.
            if (!FindDriven(track)) m_driven.push_back({{m_targets[track.target], track.channel, track.field}, &track});
        }
    }
}

ClipBinding::Driven* ClipBinding::FindDriven(const Clip::Track& track) {
    const auto found = std::ranges::find_if(m_driven, [&](const Driven& driven) {
        const Clip::Track& model = *driven.model;
        return model.target == track.target && model.channel == track.channel && model.field == track.field;
    });
    return found == m_driven.end() ? nullptr : &*found;
}

void ClipBinding::Begin(int clip) {
    m_clip = &m_controller.clips[clip];
    // No real index equals -1, so the first `Show` writes whichever value already holds.
    m_switchedTo.assign(m_clip->switches.size(), -1);
    for (Driven& driven : m_driven) driven.track = nullptr;
    // The constructor made an entry for each track of each clip, so the search cannot come back
    // empty.
    for (const Clip::Track& track : m_clip->tracks) FindDriven(track)->track = &track;
    for (Driven& driven : m_driven) {
        if (!driven.value.Exists() || (!driven.held && !driven.track)) continue;
        driven.mixFrom = driven.value.Get();
        // Rest is taken only as an entry becomes held. One still held from the last clip shows an
        // animated value, which must not become its rest.
        if (!std::exchange(driven.held, true)) driven.rest = driven.mixFrom;
    }
}

void ClipBinding::Show(float phase, float share) {
    for (Driven& driven : m_driven) {
        if (!driven.held || !driven.value.Exists()) continue;
        const float target = driven.track ? driven.value.Keyed(driven.rest, driven.track->At(phase)) : driven.rest;
        driven.value.Set(share < 1 ? driven.value.Blend(driven.mixFrom, target, share) : target);
        // An entry without a track is let go once share reaches 1, in the same call that writes
        // its rest.
        driven.held = driven.track || share < 1;
    }
    // A switch can wake game code, which may change the clip.
    const Clip* clip = m_clip;
    for (size_t i = 0; clip == m_clip && i < clip->switches.size(); ++i) {
        const int index = clip->switches[i].IndexAt(phase);
        // An index of -1 is stored too, so a looping clip writes its first value again each time
        // round.
        if (std::exchange(m_switchedTo[i], index) != index && index >= 0) {
            Switch(clip->switches[i], clip->switches[i].values[index]);
        }
    }
}

void ClipBinding::Switch(const Clip::Switch& change, const Value& value) const {
    const Ref<Transform> target = m_targets[change.target];
    if (!target) return;
    if (change.name == "active") return target->SetActive(value.Bool());
    const ComponentField field = ComponentField::Find(*target, change.name);
    if (!field) return;
    if (change.name == "sprite") {
        if (auto* sprite = field.As<AssetRef<Sprite>>()) *sprite = m_controller.sprites[value.Integer()];
    } else if (field.info->name == "enabled") {
        field.component->SetEnabled(value.Bool());
    } else {
        ReadContext context;
        field.info->codec->read(value, field.address, context);
    }
}

void ClipBinding::Check(Checker& checker) const {
    const auto lacks = [&](int target, std::string_view what) {
        // A missing target is reported by the loop below, so what it lacks is passed over.
        if (m_targets[target]) checker.Fail(fmt::format("'{}' has no {} to animate", m_controller.paths[target], what));
    };
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (!m_targets[i]) checker.Fail(fmt::format("the animator has no child '{}'", m_controller.paths[i]));
    }
    for (const Driven& driven : m_driven) {
        const Clip::Track& track = *driven.model;
        if (!driven.value.Exists()) lacks(track.target, track.field.empty() ? "colour" : "number " + track.field);
    }
    for (const Clip& clip : m_controller.clips) {
        for (const Clip::Switch& change : clip.switches) {
            const Ref<Transform> target = m_targets[change.target];
            if (target && change.name != "active" && !ComponentField::Find(*target, change.name)) {
                lacks(change.target, change.name);
            }
        }
    }
}

}  // namespace Engine
