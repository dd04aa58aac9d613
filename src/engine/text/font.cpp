/*
 * Loads a font from one packed block of bytes that holds two font files back to back, and finds
 * the face that draws a character. Load has to succeed before a face is asked for, since Face
 * throws while a weight is missing.
 */
#include "engine/text/font.h"

#include "engine/assets/assets.h"
#include "engine/text/detail/typeface.h"

namespace Engine {
namespace {

const LoaderRegistration<Font> kLoader("font", Font::Load);

}  // namespace

void Font::Describe(Type<Font>&) {}

void Font::Load(Font& font, PackedAsset& packed, ReadContext& context) {
    // The faces only view these bytes. The member is declared before them, so it is also destroyed
    // after them.
    font.m_files = packed.bytes;
    const std::string_view files = packed.bytes.view;
    // A start past the end would make substr throw; clamped, it leaves the bold file empty
    // instead.
    const size_t boldStart = std::min<size_t>(packed.data["boldStart"].Integer(), files.size());
    font.m_regular = Typeface::Open(packed.key, files.substr(0, boldStart));
    font.m_bold = Typeface::Open(packed.key + " bold", files.substr(boldStart));
    if (!font.m_regular || !font.m_bold) context.Fail(packed.data, "not a font file with outlines");
    Codec<AssetRef<Font>>::Read(packed.data["fallback"], font.m_fallback, context);
}

AssetRef<Font> Font::Default() { return Assets::Load<Font>("global/quicksand"); }

Font::Font() = default;
Font::~Font() = default;

const Typeface& Font::Face(bool bold) const {
    const std::unique_ptr<Typeface>& face = bold ? m_bold : m_regular;
    if (!face) throw std::runtime_error("the font " + Name() + " has no letters");
    return *face;
}

// Looks one step deep: the fallback's own fallback is not asked. If neither font has the
// character, the own face is returned.
const Typeface& Font::FaceFor(char32_t character, bool bold) const {
    const Typeface& own = Face(bold);
    const bool borrows = !own.Has(character) && m_fallback && m_fallback->Face(bold).Has(character);
    return borrows ? m_fallback->Face(bold) : own;
}

}  // namespace Engine
