/*
 * Turns the written data into a rig and looks things up in it by name. Rig::Read takes the parts
 * and layers first, checking parent, part and sprite numbers, and then reads each animation
 * against those parts and the animations before it. Names in a clip become part and attachment
 * numbers here, so that Pose can use them as they are.
 */
#include "engine/skeleton/rig.h"

#include <fnmatch.h>

#include <sstream>

#include "engine/animation/clip_reader.h"
#include "engine/core/codec.h"

namespace Engine {
namespace {

std::optional<int> IndexOf(const std::vector<std::string>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

std::vector<std::string> Texts(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

Vec2 Point(const Value& from) { return {from["x"].Float(), from["y"].Float()}; }

/// False when a number in the data points outside its list.
bool ReadBody(const Value& from, Rig& rig) {
    const auto within = [](int index, int lowest, size_t count) { return index >= lowest && index < int(count); };
    rig.pixelsPerUnit = from["unit"].Float();
    rig.skins = Texts(from["skins"]);
    rig.sprites = Texts(from["sprites"]);
    for (const Value& part : from["parts"].Items()) {
        const int parent = int(part["parent"].Integer());
        // Checks against the parts read so far, so a parent is always an earlier part and the
        // first part can only have -1. Pose::Place relies on this order.
        if (!within(parent, -1, rig.parts.size())) return false;
        rig.parts.push_back(
            {part["name"].Text(), parent, Point(part), Texts(part["attachments"]), int(part["setup"].Integer())});
    }
    for (const Value& written : from["layers"].Items()) {
        Rig::Layer layer{.part = int(written["part"].Integer())};
        if (!within(layer.part, 0, rig.parts.size())) return false;
        for (const Value& picture : written["pictures"].Items()) {
            layer.pictures.push_back({int(picture["attachment"].Integer()), int(picture["skin"].Integer()),
                                      int(picture["sprite"].Integer()), Point(picture)});
            // -1 passes as well, since it marks a skin that has no piece here.
            if (!within(layer.pictures.back().sprite, -1, rig.sprites.size())) return false;
        }
        rig.layers.push_back(std::move(layer));
    }
    // Pose::Place divides by this number.
    return rig.pixelsPerUnit > 0;
}

/// Reads one animation. An inherited one may name parts and attachments that this rig lacks.
class AnimationReader {
public:
    AnimationReader(const Rig& rig, bool inherited, ReadContext& context)
        : m_rig(rig), m_inherited(inherited), m_context(context) {}

    Clip Read(const std::string& name, const Value& from) {
        const ClipDialect dialect{.findTargets = std::bind_front(&AnimationReader::FindParts, this),
                                  .switches = {"show"}};
        Clip clip = ReadClip(name, from, dialect, m_rig.animations, m_context);
        for (Clip::Switch& change : clip.switches) {
            for (Value& value : change.values) {
                // The animations handed to ReadClip already hold attachment numbers, so a value
                // that is a number by now is kept.
                if (!value.IsInteger()) value = AttachmentNumber(change.target, value);
            }
        }
        return clip;
    }

private:
    /// Names with blanks between them, in which * stands for anything.
    std::vector<int> FindParts(const std::string& patterns, const Value& where) const {
        std::vector<int> parts;
        std::istringstream words(patterns);
        for (std::string pattern; words >> pattern;) {
            // The count before each pattern tells whether that one matched; a pattern without a
            // match is reported only for an animation that is not inherited. With parts arm_l,
            // arm_r and head, "arm_* head" gives 0, 1 and 2.
            const size_t before = parts.size();
            for (size_t part = 0; part < m_rig.parts.size(); ++part) {
                if (fnmatch(pattern.c_str(), m_rig.parts[part].name.c_str(), 0) == 0) parts.push_back(int(part));
            }
            if (parts.size() == before && !m_inherited)
                m_context.FailUnknown(where, "part", pattern, m_rig.PartNames());
        }
        return parts;
    }

    int AttachmentNumber(int part, const Value& name) const {
        if (const std::optional<int> number = m_rig.FindAttachment(part, name.Text())) return *number;
        if (!m_inherited) m_context.FailUnknown(name, "attachment", name.Text(), m_rig.parts[part].attachments);
        // The set-up attachment keeps the switch's value a number, which is how Pose::Apply reads
        // it.
        return m_rig.parts[part].setupAttachment;
    }

    const Rig& m_rig;
    bool m_inherited;
    ReadContext& m_context;
};

}  // namespace

Rig Rig::Read(const Value& from, ReadContext& context) {
    Rig rig;
    if (!ReadBody(from, rig)) {
        context.Fail(from, "this rig is damaged");
        // Gives an empty rig and not the half that was read.
        return {};
    }
    for (const Value& animation : from["animations"].Items()) {
        const std::string& name = animation["name"].Text();
        Clip clip = AnimationReader(rig, animation["inherited"].Bool(), context).Read(name, animation["clip"]);
        // A later animation of the same name takes the earlier one's place and index. It was read
        // while the earlier one was still in the list.
        const std::optional<int> replaced = IndexByName(rig.animations, name);
        (replaced ? rig.animations[*replaced] : rig.animations.emplace_back()) = std::move(clip);
    }
    return rig;
}

const Rig::Picture* Rig::Layer::Find(int attachment, int skin) const {
    const Picture* found = nullptr;
    for (const Picture& picture : pictures) {
        // The skin's own picture wins wherever it stands in the list; the plain one counts only
        // while nothing is found. An own picture with sprite -1 wins too, so it hides the plain
        // piece and the result is null.
        if (picture.attachment == attachment && (picture.skin == skin || (picture.skin == 0 && !found)))
            found = &picture;
    }
    return found && found->sprite >= 0 ? found : nullptr;
}

std::optional<int> Rig::FindPart(std::string_view name) const { return IndexByName(parts, name); }

std::optional<int> Rig::FindSkin(std::string_view name) const { return IndexOf(skins, name); }

std::optional<int> Rig::FindAttachment(int part, std::string_view name) const {
    // An empty result means an unknown name, while "none" is a valid answer of -1.
    return name == kNoAttachmentName ? kNoAttachment : IndexOf(parts[part].attachments, name);
}

const Clip* Rig::FindAnimation(std::string_view name) const {
    const std::optional<int> index = IndexByName(animations, name);
    return index ? &animations[*index] : nullptr;
}

}  // namespace Engine
