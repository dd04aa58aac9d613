#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace Engine {

class ReadContext;

/// What a skeleton is made of, as plain data. Lengths are world units, y up.
struct Rig {
    static constexpr std::string_view kDefaultName = "default";  ///< of the plain attachment and of the plain skin
    static constexpr std::string_view kNoAttachmentName = "none";
    static constexpr int kNoAttachment = -1;

    /// A bone, and the slot of the same name that it carries. In the set-up pose no bone is turned or scaled.
    struct Part {
        std::string name;
        int parent = -1;  ///< comes earlier in the list
        Vec2 offset;      ///< from its parent
        std::vector<std::string> attachments;
        int setupAttachment = 0;
    };

    /// A sprite that a layer shows for one attachment in one skin.
    struct Picture {
        int attachment = 0;
        int skin = 0;
        int sprite = -1;  ///< in `sprites`; -1 where this skin has fewer pieces than the plain one
        Vec2 offset;      ///< of its pivot from the bone
    };

    /// A place in the drawing order. A part has several when another is drawn between its shapes.
    struct Layer {
        int part = 0;
        std::vector<Picture> pictures;

        /// The skin's own picture, else the plain skin's; null when there is nothing to draw.
        const Picture* Find(int attachment, int skin) const;
    };

    /// Reads what the packer's rig step wrote.
    static Rig Read(const Value& from, ReadContext& context);

    std::optional<int> FindPart(std::string_view name) const;
    std::optional<int> FindSkin(std::string_view name) const;
    /// `kNoAttachment` for "none".
    std::optional<int> FindAttachment(int part, std::string_view name) const;
    const Clip* FindAnimation(std::string_view name) const;
    std::vector<std::string> PartNames() const { return NamesOf(parts); }
    std::vector<std::string> AnimationNames() const { return NamesOf(animations); }

    std::vector<Part> parts;
    std::vector<Layer> layers;  ///< back to front
    std::vector<std::string> skins;
    std::vector<std::string> sprites;
    /// Their targets are parts, and their switches hold attachment numbers.
    std::vector<Clip> animations;
    float pixelsPerUnit = 1;  ///< keys move parts by the drawing's pixels
};

}  // namespace Engine
