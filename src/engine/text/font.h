#pragma once

#include <memory>

#include "engine/assets/asset_loader.h"

namespace Engine {

class Typeface;

/// A family of letter shapes in two weights. The packs have "quicksand", for the interface, and "andika", whose
/// letters are those that children learn to write.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);
    static void Load(Font& font, PackedAsset& packed, ReadContext& context);
    /// What a text without a font uses.
    static AssetRef<Font> Default();

    Font();
    ~Font() override;

    /// Throws if the font was not loaded from content.
    const Typeface& Face(bool bold) const;
    /// That of the fallback font, if only that one has the character.
    const Typeface& FaceFor(char32_t character, bool bold) const;

private:
    PackedBytes m_files;
    std::unique_ptr<Typeface> m_regular;
    std::unique_ptr<Typeface> m_bold;
    AssetRef<Font> m_fallback;
};

}  // namespace Engine
