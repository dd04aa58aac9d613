#pragma once

#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/bounds.h"

namespace Pack {

/// A parsed SVG file, from which single shapes can be lifted. Mistakes are thrown as `ArtError`.
class SvgDocument {
public:
    using Node = pugi::xml_node;

    /// `text` must outlive the document.
    explicit SvgDocument(std::string_view text);

    Node Root() const { return m_document.document_element(); }
    const Engine::Rect& ViewBox() const { return m_viewBox; }
    int Line(Node node) const { return LineAt(node.offset_debug()); }
    [[noreturn]] void Fail(Node node, const std::string& message) const;

    /// False for definitions, styles, titles and the like.
    static bool IsDrawn(Node node);
    /// A point of the node's own coordinates, in the file's.
    Engine::Vec2 Locate(Node node, Engine::Vec2 point) const;
    /// The numbers of an attribute, of which there must be `count`; none if the node lacks it.
    std::vector<float> Numbers(Node node, const char* attribute, size_t count) const;

    /// A document with only these shapes, where they were and with all that they inherit and refer to. A renderer
    /// then does not have to read the whole file again for each sprite.
    std::string Extract(std::span<const Node> shapes) const;

private:
    int LineAt(std::ptrdiff_t offset) const;
    void Index(Node node);
    void ReadViewBox();
    void CopyReferences(Node from, Node definitions, std::vector<Node>& copied) const;
    void CopyDefinition(std::string_view id, Node user, Node definitions, std::vector<Node>& copied) const;

    std::string_view m_text;
    pugi::xml_document m_document;
    Engine::Rect m_viewBox;
    std::unordered_map<std::string_view, Node> m_byId;
    std::vector<Node> m_styles;
};

}  // namespace Pack
