/*
 * Turns SVG text into a list of drawings, with their groups, pivots and settings. SheetReader
 * reads the root's settings first, then either takes the whole file as one picture or walks the
 * tree and collects shapes into runs, one drawing for each run. Each drawing carries its own
 * extracted SVG, so recoloured skins are made last, by swapping colours in copies of the finished
 * drawings. Groups are referred to by index, and the lists of their nodes and their data grow in
 * step.
 */
#include "pack/steps/pictures/svg_sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/render/sprite_sheet_format.h"
#include "pack/steps/pictures/svg_document.h"
#include "pack/steps/pictures/svg_values.h"

namespace Pack {

using namespace Engine;
using Node = SvgDocument::Node;

namespace {

constexpr float kDefaultPixelsPerUnit = 100;
// Packed pixels for each of the file's pixels, along each side: at 2, a drawing of 100 x 50 is
// packed as 200 x 100.
constexpr float kDefaultRasterScale = 2;
constexpr std::string_view kSettings[] = {"data-unit", "data-scale",  "data-pivot", "data-frame",  "data-border",
                                          "data-tile", "data-colors", "data-skins", "data-single", "data-rig"};

/// The node itself or the nearest one round it that has the attribute.
Node Holder(Node node, const char* attribute) {
    while (node && !node.attribute(attribute)) node = node.parent();
    // A null node if none has it. Since the search goes up to the root, a setting on the svg
    // element is the default for every group that does not give its own.
    return node;
}

// Good for one Read(), which moves the finished sheet out of it.
class SheetReader {
public:
    explicit SheetReader(std::string_view text) : m_svg(text), m_root(m_svg.Root()) {}

    SvgSheet Read() {
        CheckSettings(m_root);
        // Being present is enough, whatever the value. This must be set before HoldsGroup is
        // asked, as IsGroup accepts nested groups only in a rig.
        m_sheet.isRig = m_root.attribute("data-rig");
        m_sheet.pixelsPerUnit = PositiveSetting(m_root, "data-unit", kDefaultPixelsPerUnit);
        m_sheet.origin = Origin();
        if (m_root.attribute("data-single") || !HoldsGroup(m_root)) {
            ReadSinglePicture();
        } else {
            ReadGroups();
        }
        AddRecoloredSkins();
        return std::move(m_sheet);
    }

private:
    /// Shapes of one group that are drawn with no other group's between them.
    struct Run {
        int group;
        std::vector<Node> shapes;
    };

    Vec2 Origin() const {
        const Rect& box = m_svg.ViewBox();
        if (const auto pivot = m_svg.Numbers(m_root, "data-pivot", 2); !pivot.empty()) return {pivot[0], pivot[1]};
        // A viewBox that starts at (0, 0) says nothing about a pivot, so its centre is taken: "0 0
        // 200 100" gives (100, 50). One that starts elsewhere, such as "-50 -80 100 100", is taken
        // to be drawn round the file's own zero point.
        return box.Min() == Vec2(0) ? box.Center() : Vec2(0);
    }

    void ReadSinglePicture() {
        std::vector<Node> shapes;
        std::ranges::copy_if(m_root.children(), std::back_inserter(shapes), SvgDocument::IsDrawn);
        Drawing& drawing = AddDrawing(m_root, shapes);
        drawing.pivot = m_sheet.origin;
        if (!drawing.frame) drawing.frame = m_svg.ViewBox();
    }

    // Visits the whole tree before making drawings, as only then are all groups and runs known.
    // Runs in the order body, arm, body become body piece 0, arm piece 0 and body piece 1, which
    // keeps what is drawn in front of what.
    void ReadGroups() {
        for (const Node child : m_root.children()) Visit(child, -1);
        std::vector<int> pieces(m_sheet.groups.size());
        for (const Run& run : m_runs) {
            Drawing& drawing = AddDrawing(m_groupNodes[run.group], run.shapes);
            drawing.group = m_sheet.groups[run.group].name;
            drawing.pivot = m_sheet.groups[run.group].pivot;
            drawing.piece = pieces[run.group]++;
        }
        // In a rig, a group may merely carry other groups and have no shapes itself.
        if (m_sheet.isRig) return;
        for (size_t group = 0; group < pieces.size(); ++group) {
            if (pieces[group] == 0) m_svg.Fail(m_groupNodes[group], "this group draws nothing");
        }
    }

    bool IsGroup(Node node) const {
        if (!SvgDocument::IsDrawn(node) || !node.attribute("id")) return false;
        const std::string_view element = node.name();
        return node.parent() == m_root || (m_sheet.isRig && (element == "g" || element == "use"));
    }

    bool HoldsGroup(Node node) const {
        return std::ranges::any_of(node.children(), [&](Node child) {
            return IsGroup(child) || (SvgDocument::IsDrawn(child) && HoldsGroup(child));
        });
    }

    // `group` is the index of the nearest group round the node, or -1 outside them all. A named g,
    // or a node with groups somewhere inside, is opened and its children are visited one by one;
    // any other node is taken whole as one shape, with all it contains.
    void Visit(Node node, int group) {
        if (!SvgDocument::IsDrawn(node)) return;
        const bool isGroup = IsGroup(node);
        if (isGroup) group = AddGroup(node, group);
        if (HoldsGroup(node) || (isGroup && std::string_view(node.name()) == "g")) {
            for (const Node child : node.children()) Visit(child, group);
            return;
        }
        if (group < 0) {
            m_svg.Fail(node,
                       "this is outside every named group; if the file is one picture, say <svg data-single=\"\">");
        }
        if (m_runs.empty() || m_runs.back().group != group) m_runs.push_back({group, {}});
        m_runs.back().shapes.push_back(node);
    }

    // Returns an index that is valid in both m_groupNodes and m_sheet.groups. A parent is added
    // before its children, so its index is always the lower one.
    int AddGroup(Node node, int parent) {
        CheckSettings(node);
        const std::vector<float> pivot = m_svg.Numbers(node, "data-pivot", 2);
        m_groupNodes.push_back(node);
        // Unlike the unit or the border, a pivot is not inherited. Without one, the group's own
        // zero point is used: under translate(30, 40) the pivot is (30, 40) in the file.
        m_sheet.groups.push_back({.name = node.attribute("id").value(),
                                  .parent = parent,
                                  .pivot = m_svg.Locate(node, pivot.empty() ? Vec2(0) : Vec2(pivot[0], pivot[1])),
                                  .hidden = std::string_view(node.attribute("display").value()) == "none"});
        return int(m_sheet.groups.size()) - 1;
    }

    // The reference points into a vector that the next call may move, so callers fill in the
    // group, pivot and piece before they add another drawing.
    Drawing& AddDrawing(Node node, std::span<const Node> shapes) {
        return m_sheet.drawings.emplace_back(Drawing{
            .line = m_svg.Line(node),
            .svg = m_svg.Extract(shapes),
            .viewport = m_svg.ViewBox().Size(),
            .frame = Frame(node),
            .pixelsPerUnit = PositiveSetting(node, "data-unit", kDefaultPixelsPerUnit),
            .rasterScale = PositiveSetting(node, "data-scale", kDefaultRasterScale),
            .border = Border(Holder(node, "data-border")),
            .alone = bool(Holder(node, "data-tile")),
            .replaceableColors = ReplaceableColors(Holder(node, "data-colors")),
        });
    }

    void CheckSettings(Node node) const {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("data-") && std::ranges::count(kSettings, name) == 0) {
                m_svg.Fail(node, fmt::format("{} is none of {}", name, fmt::join(kSettings, ", ")));
            }
        }
    }

    float PositiveSetting(Node node, const char* name, float fallback) const {
        const Node holder = Holder(node, name);
        if (!holder) return fallback;
        // Numbers has thrown unless there is exactly one value, so the first can be read without a
        // check.
        const float value = m_svg.Numbers(holder, name, 1)[0];
        if (value <= 0) m_svg.Fail(holder, fmt::format("{} must be above 0", name));
        return value;
    }

    // The box may come from an outer element, but it is placed in the coordinates of `node`. A
    // mirroring transform swaps its corners, hence the minimum and maximum: "0 0 40 20" under
    // scale(-1, 1) spans x from -40 to 0.
    std::optional<Rect> Frame(Node node) const {
        const std::vector<float> box = m_svg.Numbers(Holder(node, "data-frame"), "data-frame", 4);
        if (box.empty()) return std::nullopt;
        const Vec2 corner = m_svg.Locate(node, {box[0], box[1]});
        const Vec2 opposite = m_svg.Locate(node, {box[0] + box[2], box[1] + box[3]});
        const Rect frame = Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
        if (frame.IsEmpty()) m_svg.Fail(node, "data-frame has no area");
        return frame;
    }

    // The result is in the order left, bottom, right, top, while the attribute names the top
    // before the bottom: "1 2 3 4" becomes (1, 4, 3, 2). Two numbers give the sides and then the
    // ends, so "8 3" becomes (8, 3, 8, 3).
    Vec4 Border(Node holder) const {
        const std::vector<float> n = ParseNumbers(holder.attribute("data-border").value());
        if (n.size() == 1 || n.size() == 2) return {n.front(), n.back(), n.front(), n.back()};
        if (n.size() == 4) return {n[0], n[3], n[2], n[1]};
        if (holder) m_svg.Fail(holder, "data-border is \"all\", \"sides ends\" or \"left top right bottom\"");
        return Vec4(0);
    }

    Color ReadColor(Node holder, std::string_view word) const {
        const std::optional<Color> color = ParseColor(word);
        if (!color) m_svg.Fail(holder, fmt::format("\"{}\" is not a colour like #ff6b5e", word));
        return *color;
    }

    std::vector<Color> ReplaceableColors(Node holder) const {
        std::vector<Color> colors;
        for (const auto word : SplitWords(holder.attribute("data-colors").value())) {
            colors.push_back(ReadColor(holder, word));
        }
        if (colors.size() > kMaxReplaceableColors) {
            m_svg.Fail(holder, fmt::format("at most {} colours can be replaced", kMaxReplaceableColors));
        }
        return colors;
    }

    /// Reads data-skins="#old #old; red #new #new; blue #new #new".
    void AddRecoloredSkins() {
        const auto rows = SplitWords(m_root.attribute("data-skins").value(), ";");
        if (rows.empty()) return;
        const auto originals = SplitWords(rows.front());
        // A copy, because the skins are appended to the same list. It also makes each skin start
        // from the file's own drawings and not from those of the skin before.
        const std::vector<Drawing> drawn = m_sheet.drawings;
        for (const std::string_view row : std::span(rows).subspan(1)) {
            const auto words = SplitWords(row, " ,:\t\r\n");
            // A blank row, as after a closing semicolon, is no mistake.
            if (words.empty()) continue;
            // The first word is the skin's name, then comes one colour for each original: with two
            // originals, "red: #a00 #0a0" has the three words needed.
            if (words.size() != originals.size() + 1) {
                m_svg.Fail(m_root, fmt::format("the skin \"{}\" needs {} colour(s)", words[0], originals.size()));
            }
            std::vector<ColorSwap> swaps;
            for (size_t i = 0; i < originals.size(); ++i) {
                swaps.push_back({ReadColor(m_root, originals[i]), ReadColor(m_root, words[i + 1])});
            }
            AddRecoloredSkin(words[0], swaps, drawn);
        }
    }

    /// Groups that the swaps leave unchanged, or that are drawn by hand for this skin, get no copy.
    void AddRecoloredSkin(std::string_view skin, const std::vector<ColorSwap>& swaps,
                          const std::vector<Drawing>& drawn) {
        for (const Drawing& original : drawn) {
            const std::string name = fmt::format("{}@{}", original.group, skin);
            // Asked of the group as a whole: if the swaps change one piece, all its pieces are
            // copied, so the skin's group is complete and keeps its piece numbers.
            const bool changes = std::ranges::any_of(drawn, [&](const Drawing& piece) {
                return piece.group == original.group && Recolored(piece.svg, swaps) != piece.svg;
            });
            // A name with "@" already belongs to a skin and is not recoloured again. If the file
            // itself draws "hills@Mars", that drawing stands in place of a recoloured "hills".
            if (!changes || original.group.find('@') != name.npos || std::ranges::count(drawn, name, &Drawing::group)) {
                continue;
            }
            Drawing& copy = m_sheet.drawings.emplace_back(original);
            copy.group = name;
            copy.svg = Recolored(original.svg, swaps);
        }
    }

    // Must stay above m_root, which is taken from it: members are initialised in the order of
    // their declaration.
    SvgDocument m_svg;
    Node m_root;
    SvgSheet m_sheet;
    std::vector<Node> m_groupNodes;
    std::vector<Run> m_runs;
};

}  // namespace

SvgSheet SvgSheet::Parse(std::string_view text) { return SheetReader(text).Read(); }

}  // namespace Pack
