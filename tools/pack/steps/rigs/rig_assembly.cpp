/*
 * Builds a rig's value from the groups and drawings of its sheet. Groups become bones first, then
 * the file's own parents replace the drawn nesting, then the bones are written with parents first,
 * and only then do drawings join layers. That order matters: layers store the index that a bone
 * gets when it is written, and a part's attachments are written with it, so the groups must have
 * listed them by then. Skins, attachments and sprites are referred to by their place in their
 * lists.
 */
#include "pack/steps/rigs/rig_assembly.h"

#include <fmt/format.h>

#include "engine/core/codec.h"
#include "engine/skeleton/rig.h"

namespace Pack {

using namespace Engine;

namespace {

const std::string kRoot = "root";

/// A group's id: "part", "part:attachment", "part@skin" or "part:attachment@skin".
struct GroupName {
    // Cuts from the back, since a skin comes last: "arm:fist@gold" gives up "gold", then "fist",
    // and leaves "arm". Cutting at the colon first would leave the skin in the attachment. A
    // missing mark leaves the id whole and gives the default name.
    explicit GroupName(std::string id) {
        const auto cutAt = [&id](char mark) {
            const size_t at = id.find(mark);
            const std::string tail = at == id.npos ? std::string(Rig::kDefaultName) : id.substr(at + 1);
            id = id.substr(0, at);
            return tail;
        };
        skin = cutAt('@');
        attachment = cutAt(':');
        part = id;
    }

    std::string part, attachment, skin;
};

int IndexOrAdd(std::vector<std::string>& names, const std::string& name) {
    if (!std::ranges::count(names, name)) names.push_back(name);
    return int(std::ranges::find(names, name) - names.begin());
}

class RigAssembler {
public:
    RigAssembler(Job& job, const RigSource& source) : m_job(job), m_source(source), m_art(source.art) {}

    Value Assemble() {
        // The root stands at the sheet's origin and takes the groups that have no group round
        // them. It is in the list before `Reparent` runs, so a file may name it as a parent.
        m_bones.push_back({.name = kRoot, .pivot = m_art.origin, .attachments = {std::string(Rig::kDefaultName)}});
        for (const SvgSheet::Group& group : m_art.groups) AddGroup(group);
        for (const auto& [part, parent] : m_source.parents) Reparent(part, parent);
        // From here on no bone is added, so the pointers and references into `m_bones` stay good
        // through the recursion.
        for (Bone& bone : m_bones) WriteBone(bone, 0);
        for (const Drawing& drawing : m_art.drawings) AddDrawing(drawing);

        Value rig;
        rig.Set("unit", m_art.pixelsPerUnit);
        rig.Set("parts", m_parts);
        rig.Set("layers", WriteLayers());
        rig.Set("skins", WriteValue(m_skins));
        rig.Set("sprites", WriteValue(m_sprites));
        rig.Set("animations", m_source.animations);
        return rig;
    }

private:
    struct Bone {
        std::string name, parent;
        Vec2 pivot;
        std::vector<std::string> attachments;  ///< the first shows in the set-up pose
        bool hidden = false;
        int index = -1;  ///< among the parts written
    };

    struct Layer {
        int part, piece;
        std::vector<Rig::Picture> pictures;
    };

    Bone* FindBone(std::string_view name) {
        const std::optional<int> index = IndexByName(m_bones, name);
        return index ? &m_bones[*index] : nullptr;
    }

    /// A part's first group places its bone; later ones only add pictures to it.
    void AddGroup(const SvgSheet::Group& group) {
        const GroupName name(group.name);
        Bone* bone = FindBone(name.part);
        if (!bone) {
            // The parent is the part of the group outside, without its attachment or skin: a group
            // inside "arm@gold" hangs from "arm".
            const std::string parent = group.parent < 0 ? kRoot : GroupName(m_art.groups[group.parent].name).part;
            bone = &m_bones.emplace_back(Bone{.name = name.part, .parent = parent, .pivot = group.pivot});
        }
        // Only a group with the bare part's name decides whether the part starts hidden. A hidden
        // "arm:fist" leaves "arm" as it is.
        if (group.name == name.part) bone->hidden = group.hidden;
        // A group that only holds its alternatives is no attachment itself.
        if (std::ranges::count(m_art.drawings, group.name, &Drawing::group)) {
            IndexOrAdd(bone->attachments, name.attachment);
            // The set-up pose shows attachment 0, so the default one moves to the front even if
            // another was drawn first. This may reorder the rest, which is harmless as long as no
            // picture has stored an index yet.
            std::ranges::partition(bone->attachments,
                                   [](const std::string& known) { return known == Rig::kDefaultName; });
        }
        // Skins are numbered by their first group, whether or not it draws anything.
        IndexOrAdd(m_skins, name.skin);
    }

    // Both names must be known parts. An inherited entry that names a missing one is dropped; the
    // rig's own entry is an error. The last line uses the part's bone unchecked, so it relies on
    // `Fail` not returning.
    void Reparent(const std::string& part, const RigSource::Parent& parent) {
        for (const std::string& name : {part, parent.name.Text()}) {
            if (FindBone(name)) continue;
            if (parent.inherited) return;
            m_job.Fail(parent.name,
                       fmt::format("unknown part '{}'; did you mean '{}'?", name, NearestName(name, NamesOf(m_bones))));
        }
        FindBone(part)->parent = parent.name.Text();
    }

    /// Parents come first.
    void WriteBone(Bone& bone, size_t depth) {
        if (bone.index >= 0) return;
        // A chain without a loop passes through each bone at most once, so its depth stays below
        // the number of bones. A greater depth means that the parents go round in a circle.
        if (depth > m_bones.size()) m_job.Fail(0, fmt::format("'{}' is its own ancestor", bone.name));
        Bone* parent = FindBone(bone.parent);
        if (parent) WriteBone(*parent, depth + 1);
        // A part that draws nothing still gets one attachment, so that set-up index 0 has an
        // entry.
        if (bone.attachments.empty()) bone.attachments.emplace_back(Rig::kDefaultName);
        // The size before the append is the new part's place. The parent is written by now, so its
        // index can be stored below.
        bone.index = int(m_parts.Size());
        // Positions are relative to the parent. At 10 pixels a unit, a pivot at (30, 40) under one
        // at (10, 100) gives (2, 6).
        Value& part = m_parts.Append(WritePoint(ToUnits(bone.pivot - (parent ? parent->pivot : m_art.origin))));
        part.Set("name", bone.name);
        part.Set("parent", parent ? parent->index : -1);
        part.Set("attachments", WriteValue(bone.attachments));
        part.Set("setup", bone.hidden ? Rig::kNoAttachment : 0);
    }

    void AddDrawing(const Drawing& drawing) {
        const GroupName name(drawing.group);
        Bone* bone = FindBone(name.part);
        if (!bone) m_job.Fail(0, "its art has no named groups");
        // One layer holds the same piece of a part in its different attachments and skins. New
        // layers go at the end and so keep the drawings' order from back to front; a recoloured
        // drawing joins the layer of its original instead of lying on top.
        auto layer = std::ranges::find_if(
            m_layers, [&](const Layer& known) { return known.part == bone->index && known.piece == drawing.piece; });
        if (layer == m_layers.end()) layer = m_layers.insert(layer, {bone->index, drawing.piece});
        // The sprite index is the count before the push below, which keeps sprites in step with
        // drawings. The attachment is found rather than added, since its group listed it earlier.
        layer->pictures.push_back({IndexOrAdd(bone->attachments, name.attachment), IndexOrAdd(m_skins, name.skin),
                                   int(m_sprites.size()), ToUnits(drawing.pivot - bone->pivot)});
        m_sprites.push_back(fmt::format("{}#{}", m_source.artKey, drawing.SpriteName()));
    }

    /// A skin that redraws an attachment in fewer pieces must not show the plain skin's other pieces.
    void BlankMissingPieces(Layer& layer) const {
        // The part's first layer serves as the list of what is drawn. If the plain head has two
        // pieces and "gold" has one, the first layer knows both skins, and the second gets an
        // entry for "gold" without a sprite of its own. The first layer itself gains nothing.
        const auto first = std::ranges::find(m_layers, layer.part, &Layer::part);
        for (const Rig::Picture& picture : std::vector(first->pictures)) {
            const bool isDrawn = std::ranges::any_of(layer.pictures, [&](const Rig::Picture& own) {
                return own.attachment == picture.attachment && own.skin == picture.skin;
            });
            if (!isDrawn) layer.pictures.push_back({picture.attachment, picture.skin});
        }
    }

    Value WriteLayers() {
        Value layers = Value::List();
        for (Layer& layer : m_layers) {
            BlankMissingPieces(layer);
            Value& written = layers.Append(Value::Map());
            written.Set("part", layer.part);
            Value& pictures = written.Set("pictures", Value::List());
            for (const Rig::Picture& picture : layer.pictures) {
                Value& entry = pictures.Append(WritePoint(picture.offset));
                entry.Set("attachment", picture.attachment);
                entry.Set("skin", picture.skin);
                entry.Set("sprite", picture.sprite);
            }
        }
        return layers;
    }

    // SVG's y runs down and the rig's runs up, hence the minus.
    Vec2 ToUnits(Vec2 offset) const { return Vec2(offset.x, -offset.y) / m_art.pixelsPerUnit; }

    static Value WritePoint(Vec2 point) {
        Value map;
        map.Set("x", point.x);
        map.Set("y", point.y);
        return map;
    }

    Job& m_job;
    // Held by reference, so the source must outlive the assembler, which lasts for one call.
    const RigSource& m_source;
    const SvgSheet& m_art;
    std::vector<Bone> m_bones;
    std::vector<Layer> m_layers;
    // Starts with the default skin, so that index 0 is the plain one.
    std::vector<std::string> m_skins{std::string(Rig::kDefaultName)};
    std::vector<std::string> m_sprites;
    Value m_parts = Value::List();
};

}  // namespace

Value AssembleRig(Job& job, const RigSource& source) { return RigAssembler(job, source).Assemble(); }

}  // namespace Pack
