#include "engine/text/detail/glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/type.h"
#include "engine/core/workers.h"

namespace Engine {
namespace {

/// Room for some 600 glyphs. Entries are placed as if the atlas had this size from the start.
constexpr Vec2Int kAtlasSize(2048, 1024);
/// The texture starts with room for the first 150 glyphs or so, and doubles its height when it is full: an atlas of
/// the whole size is 8 MiB, and most screens use far fewer glyphs. A first launch's splash, first-run screens and hub
/// fit in the first 2 MiB; a doubling holds up its frame by some 2 ms.
constexpr int kFirstAtlasHeight = 256;
constexpr float kTexelsPerEm = 64;
constexpr float kSpread = DistanceField::kSpread;
/// Left round a shape, so that its soft edge is not cut off when the text is small.
constexpr float kSoftEdgeTexels = 3;
constexpr float kMostFatteningTexels = kSpread - 2;

/// A vertex has no room for the fattening, so it rides in the whole part of u, in steps of a quarter texel.
constexpr float kStepsPerTexel = 4;
constexpr const char* kPixelShader = R"(
    float field = dot(Premultiplied(vec2(fract(uv.x), uv.y)), vec4(0.25));
    float depth = (field - 0.5) * _FieldRange + floor(uv.x) / _StepsPerTexel;
    vec2 texels = uv * _AtlasSize.xy;
    float texelsPerPixel = max(0.5 * (length(dFdx(texels)) + length(dFdy(texels))), 0.001);
    color = vec4(tint.rgb, tint.a * clamp(depth / texelsPerPixel + 0.5, 0.0, 1.0));
)";

AssetRef<Material> MakeMaterial() {
    const AssetRef<Material> material = MakeAsset<Material>();
    material->shader = MakeAsset<Shader>();
    material->shader->SetName("text");
    material->shader->properties.SetFloat("_FieldRange", 2 * kSpread);
    material->shader->properties.SetFloat("_StepsPerTexel", kStepsPerTexel);
    material->shader->properties.SetVector("_AtlasSize", Vec4(kAtlasSize, 0, 0));
    material->shader->pixel = kPixelShader;
    return material;
}

}  // namespace

/// Eight bits would make large letters ragged, so a value fills the four channels in turn and the shader adds them up.
GlyphAtlas::Field GlyphAtlas::Field::Of(const DistanceField& field) {
    Pixels pixels{field.size.x, field.size.y};
    pixels.data.reserve(field.texels.size());
    for (float texel : field.texels) pixels.data.push_back(ToColor32(ToColor(4 * texel - Vec4(3, 2, 1, 0))));
    pixels.FlipRows();
    return {field.origin, field.size, std::move(pixels)};
}

namespace {

Rect Divided(const Rect& rect, Vec2 divisor) { return Rect::FromMinMax(rect.Min() / divisor, rect.Max() / divisor); }

}  // namespace

GlyphAtlas::GlyphAtlas()
    : m_texture(Texture::CreateBlank({kAtlasSize.x, kFirstAtlasHeight}, {.mipmaps = false})),
      m_material(MakeMaterial()) {
    FitMaterial();
}

// The entries' uvs are for the whole size, with v from the bottom; the texture holds only the top rows of that.
void GlyphAtlas::FitMaterial() {
    const float height = float(m_texture->Height());
    const float scale = float(kAtlasSize.y) / height;
    m_material->SetVector("_AtlasSize", Vec4(float(kAtlasSize.x), height, 0, 0));
    m_material->SetVector("_MainTex_ST", Vec4(1, scale, 0, 1 - scale));
}

void GlyphAtlas::Grow(int height) {
    Pixels pixels = Pixels::Filled(kAtlasSize.x, height, Colors::kClear);
    pixels.Paste(0, 0, m_texture->ReadPixels());
    m_texture->SetPixels(std::move(pixels));
    FitMaterial();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, unsigned glyph) {
    const auto [place, isNew] = m_entries[face.Name()].try_emplace(glyph);
    if (isNew) place->second = Add(Field::Of(DistanceField::Of(face.Outline(glyph, kTexelsPerEm))));
    return place->second;
}

bool GlyphAtlas::Has(const Typeface& face, unsigned glyph) const {
    const auto entries = m_entries.find(face.Name());
    return entries != m_entries.end() && entries->second.contains(glyph);
}

void GlyphAtlas::MakeAhead(const Typeface& face, unsigned glyph) {
    if (Has(face, glyph) || !m_madeAhead.emplace(face.Name(), glyph).second) return;
    const auto field = std::make_shared<Field>();
    Workers::Run(
        [field, outline = face.Outline(glyph, kTexelsPerEm)] { *field = Field::Of(DistanceField::Of(outline)); },
        {Lifetime::OfRuntime(), [field, key = std::make_pair(face.Name(), glyph)] {
             GlyphAtlas& atlas = State<GlyphAtlas>();
             atlas.m_madeAhead.erase(key);
             // Drawn meanwhile, it was rasterised as it was drawn.
             const auto [place, isNew] = atlas.m_entries[key.first].try_emplace(key.second);
             if (isNew) place->second = atlas.Add(*field);
         }});
}

bool GlyphAtlas::IsMakingAhead(const Typeface& face, unsigned glyph) const {
    return m_madeAhead.contains({face.Name(), glyph});
}

GlyphAtlas::Entry GlyphAtlas::Fattened(const Entry& entry, float ems) {
    const float texels = Clamp(ems * kTexelsPerEm, 0, kMostFatteningTexels);
    const float unused = std::max(1.0f, kSpread - texels - kSoftEdgeTexels);  // trimmed, to save on overdraw
    const Vec2 uvInset = unused / Vec2(kAtlasSize);
    Rect uv = Rect::FromMinMax(entry.uv.Min() + uvInset, entry.uv.Max() - uvInset);
    uv.x += Round(texels * kStepsPerTexel);
    return {entry.quad.Expanded(-unused / kTexelsPerEm), uv};
}

GlyphAtlas::Entry GlyphAtlas::Add(const Field& field) {
    if (field.pixels.data.empty()) return {};
    const std::optional<Vec2Int> topLeft = Reserve(field.size);
    if (!topLeft) {
        Log::Warning("The glyph atlas is full: a character is left out.");
        return {};
    }
    int height = m_texture->Height();
    while (topLeft->y + field.size.y > height) height *= 2;
    if (height != m_texture->Height()) Grow(height);
    m_texture->WritePixels(topLeft->x, topLeft->y, field.pixels);
    const Vec2Int bottomLeft(topLeft->x, kAtlasSize.y - topLeft->y - field.size.y);
    return {Divided(Rect::FromMinMax(field.origin, field.origin + field.size), Vec2(kTexelsPerEm)),
            Divided(Rect::FromMinMax(bottomLeft, bottomLeft + field.size), kAtlasSize)};
}

std::optional<Vec2Int> GlyphAtlas::Reserve(Vec2Int size) {
    if (m_cursor.x + size.x > kAtlasSize.x) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    if (size.x > kAtlasSize.x || m_cursor.y + size.y > kAtlasSize.y) return std::nullopt;
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, {m_cursor.x + size.x, m_cursor.y});
}

}  // namespace Engine
