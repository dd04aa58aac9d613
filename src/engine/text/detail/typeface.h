#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/detail/distance_field.h"

namespace Engine {

/// One font file: HarfBuzz chooses and spaces its glyphs, FreeType reads their outlines. Lengths are in ems.
class Typeface {
public:
    struct Glyph {
        const Typeface* face = nullptr;
        unsigned id = 0;
        size_t character = 0;  ///< the index of the first character that it stands for
        float advance = 0;
        Vec2 offset;
    };

    /// Null when `file`, which must outlive the typeface, is no outline font.
    static std::unique_ptr<Typeface> Open(std::string name, std::string_view file);
    ~Typeface();

    /// The same each time that this file is loaded.
    const std::string& Name() const { return m_name; }
    /// How far a line reaches above and below its baseline; both are positive.
    float Ascent() const;
    float Descent() const;
    bool Has(char32_t character) const;

    /// Appends the glyphs for `count` characters from `first` on, kerned and with their accents placed.
    void Shape(std::u32string_view text, size_t first, size_t count, std::vector<Glyph>& glyphs) const;
    /// Scaled so that an em measures `texelsPerEm`.
    std::vector<OutlineEdge> Outline(unsigned glyph, float texelsPerEm) const;

private:
    struct Libraries;

    explicit Typeface(std::string name);
    float ToEms(long fontUnits) const;

    std::string m_name;
    std::unique_ptr<Libraries> m_libraries;
};

}  // namespace Engine
