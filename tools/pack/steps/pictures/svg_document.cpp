/*
 * Parses an SVG file and cuts shapes out of it as small SVG documents of their own. The
 * constructor parses the text, collects ids and style sheets in one walk, then reads the viewBox;
 * later lookups rely on that index. Extract rebuilds the groups round each shape, then follows the
 * references of style sheets, shapes and groups, copying their targets into one defs element. The
 * parsed tree itself is left unchanged, so one extract does not affect the next. Errors carry a
 * line counted in the original text.
 */
#include "pack/steps/pictures/svg_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "pack/steps/pictures/drawing.h"
#include "pack/steps/pictures/svg_values.h"

namespace Pack {

using namespace Engine;
using Node = SvgDocument::Node;

namespace {

constexpr std::string_view kDrawnElements[] = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                               "line", "polyline", "polygon", "text", "svg",    "image"};
/// What a copied group leaves behind: its name, its being hidden in a rig's set-up pose, and the root's viewport.
constexpr std::string_view kAttributesDropped[] = {"id", "display", "viewBox", "width", "height", "xmlns"};

bool IsAmong(std::string_view word, std::span<const std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// The ids that a node's own attributes, or a style sheet's text, refer to.
std::vector<std::string_view> ReferencedIds(Node node) {
    std::vector<std::string_view> ids;
    const auto scan = [&](std::string_view text) {
        // Takes what stands between "url(#" and the next ")", so "url(#glow)" gives "glow". One
        // value may hold several, as a style attribute does.
        for (size_t at = 0; (at = text.find("url(#", at)) != text.npos;) {
            at += 5;
            ids.push_back(text.substr(at, text.find(')', at) - at));
        }
    };
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // The ending matches both href and xlink:href. Only values that start with "#" name
        // something in this file; others, such as embedded image data, are passed over.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.push_back(value.substr(1));
        }
        scan(value);
    }
    // An element has no value of its own; this is for the text inside a style element, which
    // CopyReferences reaches as a child node.
    scan(node.value());
    return ids;
}

/// Rebuilds in `parent` the chain of groups down to `group`, without their content.
Node CopyOfGroup(Node group, Node parent, std::map<Node, Node>& copies) {
    // The recursion ends at the document node above the root, so the source's svg element is
    // itself rebuilt as a plain group and what it passes on to its children is kept.
    if (group.type() != pugi::node_element) return parent;
    // Shapes with a common parent must land in the same copy: a group's opacity or filter then
    // still applies to them together, not to each one alone.
    if (const auto known = copies.find(group); known != copies.end()) return known->second;
    Node copy = CopyOfGroup(group.parent(), parent, copies).append_child("g");
    for (const pugi::xml_attribute attribute : group.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsAmong(name, kAttributesDropped) && !name.starts_with("data-")) copy.append_copy(attribute);
    }
    return copies[group] = copy;
}

}  // namespace

SvgDocument::SvgDocument(std::string_view text) : m_text(text) {
    const pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size());
    if (!result) throw ArtError(LineAt(result.offset), fmt::format("this is not XML: {}", result.description()));
    if (std::string_view(Root().name()) != "svg") Fail(Root(), "the outermost element must be <svg>");
    Index(Root());
    ReadViewBox();
}

void SvgDocument::Fail(Node node, const std::string& message) const { throw ArtError(Line(node), message); }

int SvgDocument::LineAt(std::ptrdiff_t offset) const {
    return 1 + int(std::ranges::count(m_text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

bool SvgDocument::IsDrawn(Node node) { return IsAmong(node.name(), kDrawnElements); }

void SvgDocument::Index(Node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        // Looking up a name finds the first attribute that has it, so a second one of the same
        // name compares unequal to the result. The parser itself accepts such duplicates.
        if (node.attribute(attribute.name()) != attribute)
            Fail(node, fmt::format("{} is given twice", attribute.name()));
    }
    if (const auto id = node.attribute("id"); id && !m_byId.emplace(id.value(), node).second) {
        Fail(node, fmt::format("the id \"{}\" is already taken, at line {}", id.value(), Line(m_byId[id.value()])));
    }
    if (std::string_view(node.name()) == "style") m_styles.push_back(node);
    for (const Node child : node.children()) Index(child);
}

void SvgDocument::ReadViewBox() {
    const std::vector<float> box = Numbers(Root(), "viewBox", 4);
    m_viewBox = box.empty() ? Rect{0, 0, Root().attribute("width").as_float(), Root().attribute("height").as_float()}
                            : Rect{box[0], box[1], box[2], box[3]};
    if (m_viewBox.IsEmpty()) Fail(Root(), "<svg> needs a viewBox");
}

// Works outwards from the node, applying the innermost transform first: the point (10, 0) under
// scale(2), inside a group with translate(5, 0), becomes (20, 0) and then (25, 0). The x and y of
// a use element act inside its own transform, so they are added before the walk.
Vec2 SvgDocument::Locate(Node node, Vec2 point) const {
    if (std::string_view(node.name()) == "use") {
        point += Vec2(node.attribute("x").as_float(), node.attribute("y").as_float());
    }
    for (; node; node = node.parent()) {
        const auto matrix = ParseTransform(node.attribute("transform").value());
        if (!matrix) Fail(node, "this transform is malformed");
        point = *matrix * Vec3(point, 1);
    }
    return point;
}

// An empty result means that the attribute is absent; one that is present with the wrong count
// throws. Callers may therefore index up to `count` once they know it is there.
std::vector<float> SvgDocument::Numbers(Node node, const char* attribute, size_t count) const {
    if (!node.attribute(attribute)) return {};
    std::vector<float> numbers = ParseNumbers(node.attribute(attribute).value());
    if (numbers.size() != count) Fail(node, fmt::format("{} takes {} number(s)", attribute, count));
    return numbers;
}

std::string SvgDocument::Extract(std::span<const Node> shapes) const {
    pugi::xml_document extract;
    Node root = extract.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("width") = m_viewBox.width;
    root.append_attribute("height") = m_viewBox.height;
    // The extract has no viewBox, so shapes keep the file's coordinates. With a source viewBox of
    // "-50 -50 100 100", a shape at (-20, -20) lies outside the new viewport and would be clipped
    // without this.
    root.append_attribute("overflow") = "visible";
    Node definitions = root.append_child("defs");

    std::vector<Node> copied;
    for (const Node style : m_styles) {
        definitions.append_copy(style);
        CopyReferences(style, definitions, copied);
    }
    std::map<Node, Node> groups;
    for (const Node shape : shapes) {
        Node copy = CopyOfGroup(shape.parent(), root, groups).append_copy(shape);
        // A named shape can be hidden in the same way as a group, and must still yield its
        // picture. A shape without an id keeps its display.
        if (copy.attribute("id")) copy.remove_attribute("display");
        CopyReferences(shape, definitions, copied);
    }
    // Only the groups' own attributes are scanned here. Going through their children as well would
    // pull in definitions that only shapes left out of this extract use.
    for (const auto& [group, copy] : groups) {
        for (const std::string_view id : ReferencedIds(group)) CopyDefinition(id, group, definitions, copied);
    }

    std::ostringstream text;
    extract.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void SvgDocument::CopyReferences(Node from, Node definitions, std::vector<Node>& copied) const {
    for (const std::string_view id : ReferencedIds(from)) CopyDefinition(id, from, definitions, copied);
    for (const Node child : from.children()) CopyReferences(child, definitions, copied);
}

void SvgDocument::CopyDefinition(std::string_view id, Node user, Node definitions, std::vector<Node>& copied) const {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) Fail(user, fmt::format("nothing has the id \"{}\"", id));
    if (std::ranges::count(copied, found->second)) return;
    // Recorded before its own references are followed, so that two definitions that refer to each
    // other end the recursion instead of looping.
    copied.push_back(found->second);
    definitions.append_copy(found->second);
    CopyReferences(found->second, definitions, copied);
}

}  // namespace Pack
