#include "engine/render/detail/batcher.h"

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/render/detail/extra_geometry.h"
#include "engine/render/detail/left_out.h"

namespace Engine {
namespace {

/// A software rasteriser samples every picture of a batch for each of its pixels, once more for each weight mask: a
/// batch holds several pictures only while the samples that this adds, in screens, stay under this. A draw call more
/// costs far less than that many, but the carousel must keep to thirty of them: at 0.065 it draws in 30, at 0.03 in 34.
constexpr float kMaxMixedSampling = 0.065f;
/// A batch may join one of this many draw calls before it, with the same program and state, if it overlaps nothing
/// drawn between: a canvas draws each button's label after its button, and the labels share a program that the
/// buttons do not. Those that have joined an earlier one are not counted, so that a row of buttons joins whole.
constexpr size_t kBatchesLookedBack = 8;
/// An opaque sprite that covers more is drawn unblended, which is worth a draw call of its own.
constexpr float kMinUnblendedCoverage = 0.1f;
/// Up to this density the programs read the finest mipmap level alone.
constexpr float kMaxTexelsPerPixel = 2.07f;
constexpr size_t kMaxSimpleShapeVertices = 8;
constexpr float kUnknownDensity = std::numeric_limits<float>::infinity();
constexpr int kSpriteMaskLayer = 0;
constexpr Rect kClipSpace{-1, -1, 2, 2};
/// Keeps points behind a perspective camera from turning up in front of it.
constexpr float kMinClipW = 1e-4f;
/// How far outside its vertices a drawing may colour pixels, with its fringe and the filtering of its picture.
constexpr float kSmoothedEdgePixels = 1.5f;
/// The packer keeps a sprite's opaque area this many of its pixels inside where it is opaque: enough for a texel that
/// spans up to four of them, filtered.
constexpr float kMostPixelsInATexelWithinOpaqueArea = 4;

/// Whether a drawing of a picture at `minification` of its whole texels to a screen pixel samples no level whose
/// texels span more of its pixels than its opaque area's margin allows: magnified, the level held; smaller, through
/// mipmaps (which its batch may take for another drawing), the two levels round its density.
bool SamplesWithinOpaqueMargin(const Texture& picture, float minification) {
    const float held = float(picture.HeldReduction());
    if (!std::isfinite(minification)) return false;
    const float coarsest =
        minification <= held ? held : held * std::exp2(std::floor(std::log2(minification / held)) + 1);
    return coarsest <= kMostPixelsInATexelWithinOpaqueArea;
}

/// A record's rows before the shader's properties: the three columns of the matrix, and the frame.
constexpr size_t kRecordHeaderRows = 4;
/// The packer pads each sprite on its page by this many of its pixels, repeating its edge: a bake takes them too, so
/// that filtering and mipmaps meet the same texels round it as on the page.
constexpr float kPagePadding = 4;
/// The texels of a page that one texel of its coarsest mipmap level stands for, along a side.
constexpr float kLevelBlock = float(RecolourAtlas::kAlignment);
/// How far outside its part of the page a baked drawing's corners may reach, in uv, for rounding.
constexpr float kBakedUvSlack = 1e-4f;

const PropertyId kMainTexture = "_MainTex";
const PropertyId kMainTiling = "_MainTex_ST";
const PropertyId kColor = "_Color";

const PropertyBlock::Entry* Lookup(const Paint& paint, PropertyId id) {
    const PropertyBlock::Entry* entry = paint.properties ? paint.properties->Find(id) : nullptr;
    return entry || !paint.material ? entry : paint.material->Find(id);
}

Texture* LookupTexture(const Paint& paint, PropertyId id) {
    const PropertyBlock::Entry* entry = Lookup(paint, id);
    return entry ? entry->texture.Get() : nullptr;
}

/// Two triangles that fill an upright rectangle, as a quad's do: a vertex at each corner, and the triangles meeting
/// along a diagonal.
bool IsRectangle(const Triangles& triangles) {
    const std::span<const uint16_t> indices = triangles.indices;
    if (triangles.vertices.size() != 4 || indices.size() != 6) return false;
    const Rect extent = Extent(triangles.vertices);
    if (!(extent.width > 0 && extent.height > 0)) return false;
    int corners = 0;
    for (const Vertex& vertex : triangles.vertices) {
        const bool right = vertex.position.x == extent.Right(), top = vertex.position.y == extent.Top();
        if ((!right && vertex.position.x != extent.Left()) || (!top && vertex.position.y != extent.Bottom())) {
            return false;
        }
        corners |= 1 << (int(right) + 2 * int(top));
    }
    if (corners != 0xf || std::ranges::any_of(indices, [](uint16_t index) { return index >= 4; })) return false;
    for (const int first : {0, 3}) {
        if (indices[first] == indices[first + 1] || indices[first + 1] == indices[first + 2] ||
            indices[first] == indices[first + 2]) {
            return false;
        }
    }
    const std::span<const uint16_t> second = indices.last(3);
    std::array<uint16_t, 3> shared{};
    size_t count = 0;
    for (const uint16_t index : indices.first(3)) {
        if (std::ranges::find(second, index) != second.end()) shared[count++] = index;
    }
    if (count != 2) return false;
    const Vec2 a = triangles.vertices[shared[0]].position, b = triangles.vertices[shared[1]].position;
    return a.x != b.x && a.y != b.y;
}

bool IsWhite(Color32 color) { return std::bit_cast<uint32_t>(color) == ~0u; }

Color32 Multiply(Color32 a, Color32 b) {
    const auto product = [](int x, int y) { return uint8_t((x * y + 255) >> 8); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// What the sprite's replaceable colour number `index` is drawn as.
Color32 Replacement(const Sprite& sprite, size_t index, const Paint& paint, const Shader* shader) {
    const Color32 own = sprite.Layout().colors[index];
    for (const ColorSubstitution& substitution : paint.substitutions) {
        const Color32 original = ToColor32(substitution.originalColor);
        if (original.r == own.r && original.g == own.g && original.b == own.b) return ToColor32(substitution.newColor);
    }
    if (!shader || index >= shader->palette.size()) return own;
    const PropertyBlock::Entry* entry = Lookup(paint, shader->palette[index]);
    return entry && entry->value.a > 0 ? ToColor32(ToColor(entry->value)) : own;
}

/// Appends the rows of each weight mask that has a colour to change, and counts those masks.
int AppendRecoloring(std::vector<Vec4>& records, const Sprite& sprite, const Paint& paint, const Shader* shader) {
    const PackedSprite& layout = sprite.Layout();
    int masks = 0;
    for (size_t first = 0; first < layout.colors.size(); first += kColorsPerWeightMask) {
        std::array<Vec4, kColorsPerWeightMask> rows{};
        for (size_t i = first; i < std::min(first + kColorsPerWeightMask, layout.colors.size()); ++i) {
            const Color change = ToColor(Replacement(sprite, i, paint, shader)) - ToColor(layout.colors[i]);
            rows[i - first] = {change.r, change.g, change.b, 0};
        }
        if (rows == decltype(rows){}) continue;
        const PixelRect& mask = layout.weightMasks[first / kColorsPerWeightMask];
        const Vec2 offset = Vec2(mask.x - layout.pixels.x, layout.pixels.y - mask.y) / sprite.LayoutPageSize();
        rows[0].w = offset.x;
        rows[1].w = offset.y;
        records.insert(records.end(), rows.begin(), rows.end());
        ++masks;
    }
    return masks;
}

/// Whether `shader` only names the colours that a recoloured sprite is drawn in, and changes neither its pixels nor its
/// shape: a drawing through it comes out the same drawn plainly from a picture of the sprite in those colours.
bool NamesColoursOnly(const Shader* shader) {
    return !shader || (shader->pixel.empty() && shader->vertex.empty() && shader->textures.empty());
}

/// Adds up what makes a drawing's pixels.
class PieceKey {
public:
    void Add(uint64_t value) {
        m_value = (m_value ^ value) * 0x9e3779b97f4a7c15u;
        m_value ^= m_value >> 29;
    }
    void Add(float a, float b) { Add(uint64_t(std::bit_cast<uint32_t>(a)) << 32 | std::bit_cast<uint32_t>(b)); }
    void Add(const Texture* texture) {
        Add(reinterpret_cast<uintptr_t>(texture));
        Add(texture ? texture->Version() : 0);
    }
    uint64_t Value() const { return m_value; }

private:
    uint64_t m_value = 0xcbf29ce484222325u;
};

/// The vector keeps its size from frame to frame; it grows by what is needed, its room doubling, so that a first frame
/// of many drawings makes no more of it than they fill.
template <class T>
T* Grow(std::vector<T>& storage, uint32_t& used, size_t more) {
    if (storage.size() < used + more) storage.resize(used + more);
    return storage.data() + std::exchange(used, uint32_t(used + more));
}

}  // namespace

uint64_t NewTrianglesVersion() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

// A picture held smaller on the card than it is (a page for a smaller screen, or one drawn small for a while) is
// judged as it is held: drawn upright at most this many of its held texels to a pixel, the first of its levels would
// be chosen anyway, so it is sampled as it is, which a software rasteriser does much faster, and shows the same. One
// drawn turned may now show the first level at its edges where the rasteriser took the second.
bool Batch::SamplesMipmaps(int slot) const {
    constexpr float kHeldTexelsOfTheFirstLevel = 1.41421356f;
    const Texture* texture = pictures[size_t(slot)];
    if (!minified[size_t(slot)] || !texture) return minified[size_t(slot)];
    return minification[size_t(slot)] > kHeldTexelsOfTheFirstLevel * float(texture->HeldReduction());
}

void Batcher::BeginFrame(Composing composing) {
    m_composing = composing;
    // What no frame has drawn for a while is forgotten, a few times a second.
    constexpr uint64_t kFramesHeld = 8, kFramesBetweenSweeps = 32;
    if (++m_frames % kFramesBetweenSweeps == 0) {
        std::erase_if(m_contents, [&](const auto& held) { return held.second.lastFrame + kFramesHeld < m_frames; });
    }
    m_spriteMemo = {};
    m_extents.clear();
    m_frame.vertexCount = 0;
    m_frame.indexCount = 0;
    m_frame.records.clear();
    m_frame.batches.clear();
    m_frame.passes.clear();
    m_frame.pieces.clear();
    m_frame.holes.clear();
    m_frame.overlayInHoles.reset();
    m_frame.bakedPages.clear();
}

void Batcher::BeginPass(const PassView& view) {
    if (!m_frame.passes.empty()) ClipMaskWrites();
    m_view = view;
    m_edgeMargin = kSmoothedEdgePixels * 2.f / view.size;
    m_spriteMemo = {};
    m_frame.passes.push_back({view.target, view.clear, m_frame.batches.size()});
    BeginRenderer(Masking::None);
}

Batcher::Mark Batcher::Position() const {
    const size_t passBatches = m_frame.passes.back().batchCount;
    return {m_frame.vertexCount,
            m_frame.indexCount,
            m_frame.records.size(),
            m_frame.batches.size(),
            passBatches,
            m_frame.pieces.size(),
            passBatches > 0 ? std::optional(m_frame.batches.back()) : std::nullopt};
}

void Batcher::Rewind(const Mark& mark) {
    m_frame.vertexCount = mark.vertexCount;
    m_frame.indexCount = mark.indexCount;
    m_frame.records.resize(mark.recordCount);
    m_frame.batches.resize(mark.batchCount);
    m_extents.resize(mark.batchCount);
    // A still layer must not choose a piece whose indices and batch are gone.
    m_frame.pieces.resize(mark.pieceCount);
    if (mark.lastBatch) m_frame.batches.back() = *mark.lastBatch;
    m_frame.passes.back().batchCount = mark.passBatchCount;
    BeginRenderer(Masking::None);
}

void Batcher::Add(const Triangles& triangles, const Mat4& matrix, const Paint& paint) {
    if (triangles.vertices.empty() || triangles.indices.empty() || paint.tint.a <= 0) return;
    Drawing drawing{.projection = Project(matrix),
                    .picture = triangles.sprite ? triangles.sprite->GetTexture().Get() : triangles.texture,
                    .tint = ToColor32(paint.tint),
                    .state = m_state};
    const bool spriteShape = IsSpriteShape(triangles);
    const Rect shape = spriteShape ? SpriteExtent(triangles) : Extent(triangles.vertices);
    const Rect seen = ClipSpaceExtent(drawing.projection, shape);
    if (!(seen.width > 0 && seen.height > 0)) return;
    const float coverage = seen.width * seen.height / (kClipSpace.width * kClipSpace.height);

    ApplyMaterial(drawing, triangles, paint);
    if (m_view.target && drawing.picture == m_view.target) return;
    const Shader* shader = drawing.state.program.shader;
    const Rect reached = shader && !shader->vertex.empty() ? Reached(drawing.projection, shape, *shader, paint) : seen;
    if (shader || !paint.substitutions.empty()) WriteRecord(drawing, triangles, paint);
    const Triangles& shown = drawing.state.program.weightMasks > 0 ? Baked(drawing, triangles) : triangles;
    if (coverage > kMinUnblendedCoverage && HidesWhatIsBehind(drawing, triangles)) {
        drawing.state.blend = BlendMode::Replace;
    }

    const int slot = Join(drawing, coverage);
    Batch& batch = m_frame.batches.back();
    m_extents.back().reach.Grow(ReachOf(drawing.state, reached));
    const bool baked = &shown != &triangles;
    const Density density = baked         ? DensityOf(drawing, shown)
                            : spriteShape ? SpriteDensity(drawing, triangles)
                                          : DensityOf(drawing, triangles);
    batch.minified[slot] = batch.minified[slot] || density.minified;
    batch.magnification[slot] = std::max(batch.magnification[slot], density.magnification);
    batch.minification[slot] = std::max(batch.minification[slot], density.minification);
    const uint32_t firstIndex = m_frame.indexCount, firstVertex = m_frame.vertexCount;
    AppendGeometry(drawing, shown, slot);
    if (m_keepsPieces && m_frame.pieces.size() < kMaxKeptPieces) {
        // A few vertices are read sooner than what they hold is looked up.
        constexpr size_t kVerticesWorthLookingUp = 64;
        const bool lookedUp = !baked && triangles.version != 0 && triangles.vertices.size() >= kVerticesWorthLookingUp;
        const Triangles* known = lookedUp ? &triangles : nullptr;
        KeepPiece(drawing, known, reached, baked ? m_bakedCovers : Covers(drawing, triangles, density),
                  batch.minified[slot], firstIndex, firstVertex);
    }
}

void Batcher::PushClip(const Rect& rect, const Mat4& matrix) {
    const Rect seen = ClipSpaceExtent(Project(matrix), rect);
    const Rect pixels =
        Rect::FromMinMax((seen.Min() + 1.f) * m_view.size / 2.f, (seen.Max() + 1.f) * m_view.size / 2.f);
    m_outerClips.push_back(m_state.clip);
    m_state.clip = m_state.clip ? m_state.clip->Intersection(pixels) : pixels;
}

void Batcher::PopClip() {
    if (m_outerClips.empty()) return;
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
}

// The new layer is drawn through the one in force, which makes nested masks intersect.
void Batcher::BeginMask() { DrawIntoMask(kSpriteMaskLayer + m_maskDepth + 1); }

void Batcher::EndMask() { UseMask(m_maskDepth + 1); }

void Batcher::PopMask() { UseMask(std::max(m_maskDepth - 1, 0)); }

void Batcher::BeginSpriteMasks() {
    BeginRenderer(Masking::None);
    DrawIntoMask(kSpriteMaskLayer);
}

void Batcher::BeginRenderer(Masking masking) {
    m_outerClips.clear();
    m_state.clip.reset();
    m_spriteMasking = masking;
    UseMask(0);
}

void Batcher::DrawIntoMask(int layer) {
    m_state.intoMask = layer;
    StartBatch(m_state);
    m_frame.batches.back().clearsMask = true;
}

void Batcher::UseMask(int depth) {
    m_maskDepth = depth;
    m_state.intoMask.reset();
    m_state.fromMask = kSpriteMaskLayer + depth;
    m_state.program.masking = depth > 0 ? Masking::Inside : m_spriteMasking;
}

Batcher::Projection Batcher::Project(const Mat4& matrix) const {
    const auto project = [&](const Vec4& column) {
        const Vec4 clip = m_view.viewProjection * column;
        return Vec3(clip.x, clip.y, clip.w);
    };
    return {project(matrix[0]), project(matrix[1]), project(matrix[3])};
}

Rect Batcher::ClipSpaceExtent(const Projection& projection, const Rect& rect) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& corner :
         {rect.Min(), rect.Max(), Vec2(rect.Left(), rect.Top()), Vec2(rect.Right(), rect.Bottom())}) {
        const Vec3 clip = projection(corner);
        const Vec2 point = Vec2(clip) / std::max(clip.z, kMinClipW);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(glm::max(low, kClipSpace.Min()), glm::min(high, kClipSpace.Max()));
}

Rect Batcher::Reached(const Projection& projection, const Rect& shape, const Shader& shader, const Paint& paint) {
    if (!shader.reach) return kClipSpace;
    const PropertyBlock::Entry* given = Lookup(paint, *shader.reach);
    const float reach = std::abs(given ? given->value.x : shader.properties.GetFloat(*shader.reach));
    return ClipSpaceExtent(projection, Rect::FromMinMax(shape.Min() - reach, shape.Max() + reach));
}

void Batcher::ApplyMaterial(Drawing& drawing, const Triangles& triangles, const Paint& paint) {
    drawing.state.blend = paint.blend == BlendMode::Normal && paint.material ? paint.material->blend : paint.blend;
    if (!paint.material && (!paint.properties || paint.properties->IsEmpty())) return;

    const Shader* shader = paint.material ? paint.material->shader.Get() : nullptr;
    drawing.state.program.shader = shader;
    if (!drawing.picture) drawing.picture = LookupTexture(paint, kMainTexture);
    if (const auto* tiling = Lookup(paint, kMainTiling); tiling && !triangles.sprite) drawing.tiling = tiling->value;
    if (const auto* color = Lookup(paint, kColor); color && !(shader && shader->properties.HasProperty(kColor))) {
        drawing.tint = ToColor32(paint.tint * ToColor(color->value));
    }
    for (size_t i = 0; shader && i < std::min<size_t>(shader->textures.size(), kShaderTextures); ++i) {
        drawing.state.shaderTextures[i] = LookupTexture(paint, shader->textures[i]);
    }
}

void Batcher::WriteRecord(Drawing& drawing, const Triangles& triangles, const Paint& paint) {
    std::vector<Vec4>& records = m_frame.records;
    ProgramChoice& program = drawing.state.program;
    const Rect frame = !triangles.frame.IsEmpty() ? triangles.frame
                       : triangles.sprite         ? triangles.sprite->Frame()
                                                  : Extent(triangles.vertices);
    const Projection& projection = drawing.projection;
    drawing.record = uint32_t(records.size());
    records.insert(records.end(), {Vec4(projection.x, 0), Vec4(projection.y, 0), Vec4(projection.origin, 0),
                                   Vec4(frame.Min(), frame.Size())});
    if (program.shader) {
        for (const PropertyBlock::Entry& declared : program.shader->properties.Entries()) {
            const PropertyBlock::Entry* given = Lookup(paint, declared.id);
            records.push_back(given ? given->value : declared.value);
        }
    }
    if (triangles.sprite) program.weightMasks = AppendRecoloring(records, *triangles.sprite, paint, program.shader);
}

const Triangles& Batcher::Baked(Drawing& drawing, const Triangles& triangles) {
    ProgramChoice& program = drawing.state.program;
    Texture* page = drawing.picture;
    if (!page || triangles.indices.size() < 3 || !NamesColoursOnly(program.shader) || LeftOut::Asked().baking ||
        m_composing == Composing::ToMeasure)
        return triangles;
    const int held = page->HeldReduction();
    PieceKey key;
    key.Add(reinterpret_cast<uintptr_t>(triangles.sprite));
    key.Add(page);
    key.Add(reinterpret_cast<uintptr_t>(program.shader));
    key.Add(uint64_t(program.weightMasks) << 8 | uint64_t(held));
    for (const Vec4& row : std::span(m_frame.records).subspan(drawing.record + kRecordHeaderRows)) {
        key.Add(row.x, row.y);
        key.Add(row.z, row.w);
    }
    // Baked at the level of the page that the drawing samples, it shows what the drawing would: one texel to a texel
    // of the page as the card holds it, or, drawn at more than two of those to a pixel, one to each two by two, their
    // mean, as the page's next level has it. Drawn smaller still, its own mipmaps take the place of the page's.
    const Density onPage = IsSpriteShape(triangles) ? SpriteDensity(drawing, triangles) : DensityOf(drawing, triangles);
    const bool small = std::isfinite(onPage.minification) && onPage.minification >= kMaxTexelsPerPixel * float(held);
    const int wanted = small ? 2 * held : held;
    const std::optional<RecolourAtlas::Baked> baked = m_recolourAtlas.Find(key.Value());
    if (!baked || baked->reduction > wanted) {
        if (m_recolourAtlas.Due(wanted) && page->CardReduction() == held) {
            RequestBake(drawing, *triangles.sprite, wanted);
        }
        return triangles;
    }

    m_bakedVertices.assign(triangles.vertices.begin(), triangles.vertices.end());
    for (Vertex& vertex : m_bakedVertices) {
        const Vec2 along = (vertex.uv - baked->pageUv.Min()) / baked->pageUv.Size();
        if (glm::any(glm::lessThan(along, Vec2(-kBakedUvSlack))) ||
            glm::any(glm::greaterThan(along, Vec2(1 + kBakedUvSlack)))) {
            return triangles;
        }
        vertex.uv = baked->atlasUv.Min() + along * baked->atlasUv.Size();
    }
    // What it hides is what it hid as it was drawn from its page.
    if (m_keepsPieces) m_bakedCovers = Covers(drawing, triangles, onPage);
    // The page goes on being held at the size this drawing wants of it, though it is no longer drawn.
    m_frame.bakedPages.push_back({page, onPage.magnification});
    m_frame.records.resize(drawing.record);
    program.shader = nullptr;
    program.weightMasks = 0;
    drawing.picture = baked->atlas;
    m_baked = triangles;
    m_baked.vertices = m_bakedVertices;
    m_baked.sprite = nullptr;
    m_baked.texture = baked->atlas;
    return m_baked;
}

// The part of the page is whole texels of the page held at `reduction`, one to a pixel of the bake.
void Batcher::RequestBake(const Drawing& drawing, const Sprite& sprite, int reduction) {
    const Vec2 texels = drawing.picture->Size() / float(reduction);
    const Vec2 a = sprite.UvAt(sprite.Trimmed().Min()), b = sprite.UvAt(sprite.Trimmed().Max());
    const Vec2 margin = kPagePadding / sprite.LayoutPageSize();
    // Whole texels of the page's coarsest level, so that each level of the bake averages the texels that the page's
    // own level does.
    const Vec2 low = glm::max(glm::floor((glm::min(a, b) - margin) * texels / kLevelBlock) * kLevelBlock, Vec2(0));
    const Vec2 high = glm::min(glm::ceil((glm::max(a, b) + margin) * texels / kLevelBlock) * kLevelBlock, texels);
    const std::span<const Vec4> rows = std::span(m_frame.records).subspan(drawing.record + kRecordHeaderRows);
    m_recolourAtlas.Request({.page = AssetRef<Texture>(drawing.picture),
                             .pageUv = Rect::FromMinMax(low / texels, high / texels),
                             .place = Rect::FromMinMax(Vec2(0), high - low),
                             .rows = {rows.begin(), rows.end()},
                             .shader = drawing.state.program.shader,
                             .weightMasks = drawing.state.program.weightMasks,
                             .reduction = reduction});
}

void Batcher::BakeRecoloured() {
    if (m_composing == Composing::ToMeasure) return;
    const std::span<const RecolourAtlas::Bake> bakes = m_recolourAtlas.TakeBakes();
    if (bakes.empty()) return;
    const Vec2 size(RecolourAtlas::kSize);
    Mat4 toClip(1);
    toClip[0].x = 2 / size.x;
    toClip[1].y = 2 / size.y;
    toClip[3] = {-1, -1, 0, 1};
    BeginPass({.viewProjection = toClip, .size = size, .target = m_recolourAtlas.Atlas()});
    for (const RecolourAtlas::Bake& bake : bakes) {
        Drawing drawing{.projection = Project(Mat4(1)), .picture = bake.page.Get(), .state = m_state};
        drawing.state.program = {bake.shader, bake.weightMasks, Masking::None};
        drawing.state.blend = BlendMode::Replace;
        drawing.record = uint32_t(m_frame.records.size());
        const Projection& projection = drawing.projection;
        m_frame.records.insert(m_frame.records.end(),
                               {Vec4(projection.x, 0), Vec4(projection.y, 0), Vec4(projection.origin, 0),
                                Vec4(bake.place.Min(), bake.place.Size())});
        m_frame.records.insert(m_frame.records.end(), bake.rows.begin(), bake.rows.end());
        const Rect& place = bake.place;
        const Rect& uv = bake.pageUv;
        const Vertex quad[] = {{place.Min(), uv.Min()},
                               {{place.Right(), place.Bottom()}, {uv.Right(), uv.Bottom()}},
                               {place.Max(), uv.Max()},
                               {{place.Left(), place.Top()}, {uv.Left(), uv.Top()}}};
        const int slot = Join(drawing, place.width * place.height / (size.x * size.y));
        Batch& batch = m_frame.batches.back();
        batch.magnification[slot] = std::max(batch.magnification[slot], 1.f / float(bake.reduction));
        Append(drawing, quad, kQuadIndices, slot);
    }
}

bool Batcher::HidesWhatIsBehind(const Drawing& drawing, const Triangles& triangles) {
    const BatchState& state = drawing.state;
    return triangles.sprite && triangles.sprite->IsOpaque() && drawing.tint.a == 255 && triangles.outline.empty() &&
           state.blend == BlendMode::Normal && !state.program.shader && state.program.masking == Masking::None &&
           std::ranges::all_of(triangles.vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

// Only a sprite at its own shape or in one that says where its opaque areas fall (sliced, or stretched), or triangles
// of plain colours that say where they are opaque, upright and unchanged in their opacity, are known to hide anything,
// and only where their filtering keeps to their opaque areas (a sprite opaque to its edges has no margin, and hides
// only where it is not drawn small); and a rectangle drawn unblended, which puts its own pixels in place of what is
// behind it.
CoverAreas Batcher::Covers(const Drawing& drawing, const Triangles& triangles, const Density& density) const {
    const Sprite* sprite = triangles.sprite;
    const BatchState& state = drawing.state;
    const Projection& projection = drawing.projection;
    const bool upright = projection.x.y == 0 && projection.y.x == 0 && projection.x.z == 0 && projection.y.z == 0 &&
                         projection.origin.z > 0;
    const auto onScreen = [&](const Rect& area) {
        const Vec2 a = Vec2(projection(area.Min())) / projection.origin.z;
        const Vec2 b = Vec2(projection(area.Max())) / projection.origin.z;
        return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    };
    CoverAreas covers{};
    if (state.blend == BlendMode::Replace && !state.program.shader && state.program.masking == Masking::None &&
        !state.intoMask && upright && IsRectangle(triangles)) {
        covers[0] = onScreen(Extent(triangles.vertices));
        return covers;
    }
    const bool plain = !sprite && !drawing.picture && !triangles.opaque.IsEmpty();
    const bool ownShape = sprite && triangles.vertices.data() == sprite->Vertices().data();
    const bool shaped = sprite && !ownShape && !triangles.opaqueAreas.empty();
    if (!(plain || ownShape || shaped) || drawing.tint.a != 255 ||
        (state.blend != BlendMode::Normal && state.blend != BlendMode::Replace) || state.program.shader ||
        state.program.masking != Masking::None || state.intoMask || !upright) {
        return covers;
    }
    // Filtered, a sprite drawn small takes in colour from round its opaque areas; one opaque to its edges has no
    // margin. A sliced one is drawn at more than one density.
    const Density drawn = shaped && drawing.picture ? DensityOfAll(drawing, triangles) : density;
    const bool keepsInside =
        !sprite ||
        (drawing.picture &&
         (sprite->IsOpaque() ? !drawn.minified : SamplesWithinOpaqueMargin(*drawing.picture, drawn.minification)));
    if (!keepsInside) return covers;
    if (!plain) {
        const std::span<const Rect> areas = shaped               ? triangles.opaqueAreas
                                            : sprite->IsOpaque() ? std::span(&sprite->Trimmed(), 1)
                                                                 : sprite->OpaqueAreas();
        for (size_t i = 0; i < std::min(areas.size(), covers.size()); ++i) covers[i] = onScreen(areas[i]);
        return covers;
    }
    covers[0] = onScreen(triangles.opaque);
    // Smoothed edges fade a little way inside.
    if (triangles.outline.empty()) return covers;
    const Vec2 margin = m_edgeMargin;
    const Vec2 low = covers[0].Min() + margin, high = covers[0].Max() - margin;
    covers[0] = glm::all(glm::lessThan(low, high)) ? Rect::FromMinMax(low, high) : Rect{};
    return covers;
}

// A simple shape is taken to be as dense all over as in its first triangle.
Batcher::Density Batcher::DensityOf(const Drawing& drawing, const Triangles& triangles) const {
    if (!drawing.picture) return {};
    if (triangles.vertices.size() > kMaxSimpleShapeVertices || triangles.indices.size() < 3)
        return {true, kUnknownDensity, kUnknownDensity};
    Density density{.magnification = 0};
    AddDensity(drawing, triangles, 0, density);
    return density;
}

// Each triangle along its first two sides, which in a quad are its two sides.
Batcher::Density Batcher::DensityOfAll(const Drawing& drawing, const Triangles& triangles) const {
    Density density{.magnification = 0};
    for (size_t first = 0; first + 3 <= triangles.indices.size(); first += 3) {
        AddDensity(drawing, triangles, first, density);
    }
    return density;
}

void Batcher::AddDensity(const Drawing& drawing, const Triangles& triangles, size_t first, Density& density) const {
    const glm::mat2 toPixels = ToPixels(drawing.projection);
    const Vec2 toTexels = drawing.picture->Size() * Vec2(drawing.tiling);
    const Vertex& middle = triangles.vertices[triangles.indices[first + 1]];
    for (const uint16_t end : {triangles.indices[first], triangles.indices[first + 2]}) {
        const Vertex& corner = triangles.vertices[end];
        const float texels = glm::length((corner.uv - middle.uv) * toTexels);
        const float pixels = glm::length(toPixels * (corner.position - middle.position));
        density.minified = density.minified || texels > pixels * kMaxTexelsPerPixel;
        density.magnification = std::max(density.magnification, texels > 0 ? pixels / texels : kUnknownDensity);
        density.minification = std::max(density.minification, pixels > 0 ? texels / pixels : kUnknownDensity);
    }
}

bool Batcher::IsSpriteShape(const Triangles& triangles) {
    const Sprite* sprite = triangles.sprite;
    return sprite && triangles.vertices.data() == sprite->Vertices().data() &&
           triangles.vertices.size() == sprite->Vertices().size() &&
           triangles.indices.data() == sprite->Indices().data() && triangles.indices.size() == sprite->Indices().size();
}

Rect Batcher::SpriteExtent(const Triangles& triangles) {
    if (m_spriteMemo.vertices != triangles.vertices.data()) {
        m_spriteMemo.vertices = triangles.vertices.data();
        m_spriteMemo.extent = Extent(triangles.vertices);
    }
    return m_spriteMemo.extent;
}

// The density depends on the picture's size, the tiling, the view's size and the projection's axes and depth; the
// values are compared bit for bit, so that the memo gives what working it out would.
Batcher::Density Batcher::SpriteDensity(const Drawing& drawing, const Triangles& triangles) {
    const Projection& projection = drawing.projection;
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    const std::array<uint32_t, 9> scale{bits(drawing.tiling.x), bits(drawing.tiling.y), bits(drawing.tiling.z),
                                        bits(drawing.tiling.w), bits(projection.x.x),   bits(projection.x.y),
                                        bits(projection.y.x),   bits(projection.y.y),   bits(projection.origin.z)};
    SpriteMemo& memo = m_spriteMemo;
    uint32_t changed = 0;
    for (size_t i = 0; i < scale.size(); ++i) changed |= scale[i] ^ memo.scale[i];
    if (changed != 0 || memo.densityVertices != triangles.vertices.data() || memo.picture != drawing.picture) {
        memo.densityVertices = triangles.vertices.data();
        memo.picture = drawing.picture;
        memo.scale = scale;
        memo.density = DensityOf(drawing, triangles);
    }
    return memo.density;
}

glm::mat2 Batcher::ToPixels(const Projection& projection) const {
    const Vec2 scale = m_view.size / (2 * std::max(projection.origin.z, kMinClipW));
    return {Vec2(projection.x) * scale, Vec2(projection.y) * scale};
}

int Batcher::Join(Drawing& drawing, float coverage) {
    const bool follows = m_frame.passes.back().batchCount > 0;
    if (follows &&
        (m_frame.batches.back().state == drawing.state || TakeUpMasks(drawing, m_frame.batches.back().state))) {
        Batch& batch = m_frame.batches.back();
        const auto used = std::span(batch.pictures).first(batch.pictureCount);
        const int slot = int(std::ranges::find(used, drawing.picture) - used.begin());
        const int pictureCount = std::max(batch.pictureCount, slot + 1);
        const float sampledMore =
            (batch.coverage + coverage) * float(pictureCount - 1) * float(1 + batch.state.program.weightMasks);
        // The bakes of recoloured drawings lie beside recolouring drawings, whose samples they save, and not beside
        // plain ones: a plain draw call that chose between them and its own pictures would sample both.
        const bool apart = drawing.picture && drawing.picture == m_recolourAtlas.Atlas();
        const bool mayMix =
            pictureCount <= kPicturesPerBatch && sampledMore < kMaxMixedSampling && !apart && !batch.pictureAlone;
        if (pictureCount == 1 || mayMix) {
            batch.pictures[slot] = drawing.picture;
            batch.pictureCount = pictureCount;
            batch.coverage += coverage;
            batch.pictureAlone = batch.pictureAlone || apart;
            return slot;
        }
    }
    StartBatch(drawing.state);
    return Join(drawing, coverage);
}

bool Batcher::TakeUpMasks(Drawing& drawing, const BatchState& batch) {
    // A drawing with records has just written its own, at the end.
    ProgramChoice& program = drawing.state.program;
    const int more = batch.program.weightMasks - program.weightMasks;
    if (!program.HasRecords() || more <= 0) return false;
    BatchState widened = drawing.state;
    widened.program.weightMasks = batch.program.weightMasks;
    if (!(widened == batch)) return false;
    m_frame.records.resize(m_frame.records.size() + size_t(more * kColorsPerWeightMask), Vec4(0));
    drawing.state = widened;
    return true;
}

void Batcher::StartBatch(const BatchState& state) {
    m_frame.batches.push_back({.state = state, .firstIndex = m_frame.indexCount});
    m_extents.push_back({.firstVertex = m_frame.vertexCount});
    ++m_frame.passes.back().batchCount;
}

void Batcher::AppendGeometry(const Drawing& drawing, const Triangles& triangles, int slot) {
    const Shader* shader = drawing.state.program.shader;
    if (shader && AppendSubdivided(triangles, shader->subdivisions, m_scratchVertices, m_scratchIndices)) {
        return AppendScratch(drawing, slot);
    }
    Append(drawing, triangles.vertices, triangles.indices, slot);
    if (triangles.outline.empty()) return;
    AppendFringe(triangles, ToPixels(drawing.projection), m_scratchVertices, m_scratchIndices);
    AppendScratch(drawing, slot);
}

void Batcher::Append(const Drawing& drawing, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                     int slot) {
    constexpr size_t kQuadCorners = 4, kQuadIndexCount = std::size(kQuadIndices);
    if (vertices.size() == kQuadCorners && indices.size() == kQuadIndexCount) {
        return Write(drawing, vertices.first<kQuadCorners>(), indices.first<kQuadIndexCount>(), slot);
    }
    Write(drawing, vertices, indices, slot);
}

// Spans of a fixed length, as a quad's, make loops whose length the compiler knows.
template <size_t kVertices, size_t kIndices>
void Batcher::Write(const Drawing& drawing, std::span<const Vertex, kVertices> vertices,
                    std::span<const uint16_t, kIndices> indices, int slot) {
    const uint32_t base = m_frame.vertexCount;
    uint32_t* index = Grow(m_frame.indices, m_frame.indexCount, indices.size());
    for (const uint16_t local : indices) *index++ = base + local;
    m_frame.batches.back().indexCount += uint32_t(indices.size());

    const Projection projection =
        drawing.state.program.HasRecords() ? Projection{kRight, kUp, Vec3(0)} : drawing.projection;
    const uint32_t source = drawing.record * kPicturesPerBatch + slot;
    const Vec2 uvScale(drawing.tiling.x, drawing.tiling.y), uvOffset(drawing.tiling.z, drawing.tiling.w);
    const Color32 tint = drawing.tint;
    BatchVertex* out = Grow(m_frame.vertices, m_frame.vertexCount, vertices.size());
    bool tinted = false;
    for (const Vertex& vertex : vertices) {
        const Color32 color = IsWhite(vertex.color) ? tint : Multiply(vertex.color, tint);
        tinted |= !IsWhite(color);
        *out++ = {projection(vertex.position), vertex.uv * uvScale + uvOffset, color, source};
    }
    m_frame.batches.back().tinted |= tinted;
    m_extents.back().endVertex = m_frame.vertexCount;
}

void Batcher::AppendScratch(const Drawing& drawing, int slot) {
    Append(drawing, m_scratchVertices, m_scratchIndices, slot);
    m_scratchVertices.clear();
    m_scratchIndices.clear();
}

size_t Batcher::HeldHash::operator()(const Held& held) const {
    PieceKey key;
    key.Add(held.version);
    key.Add(reinterpret_cast<uintptr_t>(held.vertices));
    return key.Value();
}

uint64_t Batcher::ContentsOf(const Triangles& triangles) {
    const Held held{triangles.version, triangles.vertices.data(), triangles.indices.data(), triangles.outline.data(),
                    triangles.vertices.size() << 40 ^ triangles.indices.size() << 20 ^ triangles.outline.size()};
    auto [place, added] = m_contents.try_emplace(held, Contents{0, m_frames});
    place->second.lastFrame = m_frames;
    if (!added) return place->second.key;
    PieceKey key;
    for (const Vertex& vertex : triangles.vertices) {
        key.Add(vertex.position.x, vertex.position.y);
        key.Add(vertex.uv.x, vertex.uv.y);
        key.Add(std::bit_cast<uint32_t>(vertex.color));
    }
    const auto addIndices = [&](std::span<const uint16_t> indices) {
        key.Add(indices.size());
        for (const uint16_t index : indices) key.Add(index);
    };
    addIndices(triangles.indices);
    addIndices(triangles.outline);
    return place->second.key = key.Value();
}

// The key holds what the drawing's pixels are made from, but not where its picture and record sit in the frame, which
// move as the drawings before it change.
void Batcher::KeepPiece(const Drawing& drawing, const Triangles* known, const Rect& seen, const CoverAreas& covers,
                        bool minified, uint32_t firstIndex, uint32_t firstVertex) {
    const BatchState& state = drawing.state;
    const Shader* shader = state.program.shader;
    PieceKey key;
    if (known) {
        // What was written is made from these alone: what the spans hold, the projection, the tiling, the tint and
        // the view's size, which a one-pixel fringe follows.
        const Projection projection =
            state.program.HasRecords() ? Projection{kRight, kUp, Vec3(0)} : drawing.projection;
        key.Add(ContentsOf(*known));
        key.Add(projection.x.x, projection.x.y);
        key.Add(projection.x.z, projection.y.x);
        key.Add(projection.y.y, projection.y.z);
        key.Add(projection.origin.x, projection.origin.y);
        key.Add(projection.origin.z, std::bit_cast<float>(drawing.tint));
        key.Add(drawing.tiling.x, drawing.tiling.y);
        key.Add(drawing.tiling.z, drawing.tiling.w);
        key.Add(m_view.size.x, m_view.size.y);
    } else {
        for (const BatchVertex& vertex :
             std::span(m_frame.vertices).subspan(firstVertex, m_frame.vertexCount - firstVertex)) {
            key.Add(vertex.position.x, vertex.position.y);
            key.Add(vertex.position.z, vertex.uv.x);
            key.Add(vertex.uv.y, std::bit_cast<float>(vertex.color));
        }
    }
    key.Add(drawing.picture);
    for (Texture* texture : state.shaderTextures) key.Add(texture);
    if (state.program.HasRecords()) {
        for (const Vec4& row : std::span(m_frame.records).subspan(drawing.record)) {
            key.Add(row.x, row.y);
            key.Add(row.z, row.w);
        }
    }
    if (state.clip) {
        key.Add(state.clip->x, state.clip->y);
        key.Add(state.clip->width, state.clip->height);
    }
    key.Add(reinterpret_cast<uintptr_t>(shader));
    key.Add(uint64_t(state.program.weightMasks) << 32 | uint64_t(state.program.masking) << 24 |
            uint64_t(state.blend) << 16 | uint64_t(state.intoMask.value_or(-1) & 0xff) << 8 | uint64_t(minified));

    const Vec2 margin = m_edgeMargin;
    const Rect extent = Rect::FromMinMax(seen.Min() - margin, seen.Max() + margin);
    const bool keepable =
        !state.intoMask && state.program.masking == Masking::None && !m_view.target && !(shader && shader->ReadsTime());
    // What is clipped away hides nothing.
    CoverAreas hides = covers;
    if (state.clip) {
        const Rect clip =
            Rect::FromMinMax(state.clip->Min() / m_view.size * 2.f - 1.f, state.clip->Max() / m_view.size * 2.f - 1.f);
        for (Rect& area : hides) {
            if (!area.IsEmpty()) area = area.Intersection(clip);
        }
    }
    m_frame.pieces.push_back({key.Value(), extent, uint32_t(m_frame.batches.size() - 1), firstIndex,
                              m_frame.indexCount - firstIndex, keepable, minified, hides});
}

void Batcher::Reach::Grow(const Rect& rect) {
    if (!(rect.width > 0 && rect.height > 0)) return;
    if (m_count == 0) {
        m_parts[m_count++] = rect;
        return;
    }
    m_parts[0] = m_parts[0].Union(rect);
}

// Past its rectangles, a new one is taken into the one that it makes grow least.
void Batcher::Reach::Add(const Rect& rect) {
    if (!(rect.width > 0 && rect.height > 0)) return;
    if (m_count < kParts) {
        m_parts[m_count++] = rect;
        return;
    }
    const auto growth = [&](const Rect& part) {
        const Rect joined = part.Union(rect);
        return joined.width * joined.height - part.width * part.height;
    };
    Rect& nearest = *std::ranges::min_element(m_parts, {}, growth);
    nearest = nearest.Union(rect);
}

void Batcher::Reach::Add(const Reach& other) {
    for (const Rect& part : std::span(other.m_parts).first(other.m_count)) Add(part);
}

Rect Batcher::Reach::Bounds() const {
    if (m_count == 0) return {};
    Rect bounds = m_parts[0];
    for (const Rect& part : std::span(m_parts).subspan(1, m_count - 1)) bounds = bounds.Union(part);
    return bounds;
}

bool Batcher::Reach::Overlaps(const Reach& other) const {
    return std::ranges::any_of(std::span(m_parts).first(m_count), [&](const Rect& part) {
        return std::ranges::any_of(std::span(other.m_parts).first(other.m_count),
                                   [&](const Rect& theirs) { return part.Overlaps(theirs); });
    });
}

Rect Batcher::ReachOf(const BatchState& state, const Rect& reached) const {
    const Vec2 margin = m_edgeMargin;
    const Rect reach = Rect::FromMinMax(reached.Min() - margin, reached.Max() + margin);
    if (!state.clip) return reach;
    const Rect clip =
        Rect::FromMinMax(state.clip->Min() / m_view.size * 2.f - 1.f, state.clip->Max() / m_view.size * 2.f - 1.f);
    return reach.Intersection(clip);
}

// Each batch's drawings keep the sampling they had: where a picture is in both, it must be sampled alike in each and
// joined, and held at the size that each asks for. A drawing of unknown density asks for the picture's expected size,
// and one of known density for the size it needs, so the two do not join.
bool Batcher::TryJoin(Batch& earlier, const Batch& later, std::array<int, kPicturesPerBatch>& slots) {
    Batch joined = earlier;
    for (int from = 0; from < later.pictureCount; ++from) {
        const auto used = std::span(joined.pictures).first(joined.pictureCount);
        const int slot = int(std::ranges::find(used, later.pictures[size_t(from)]) - used.begin());
        if (slot == kPicturesPerBatch) return false;
        slots[size_t(from)] = slot;
        if (slot == joined.pictureCount) {
            joined.pictures[size_t(slot)] = later.pictures[size_t(from)];
            ++joined.pictureCount;
            joined.minified[size_t(slot)] = later.minified[size_t(from)];
            joined.magnification[size_t(slot)] = later.magnification[size_t(from)];
            joined.minification[size_t(slot)] = later.minification[size_t(from)];
            continue;
        }
        const bool mipmaps = joined.SamplesMipmaps(slot);
        if (std::isinf(joined.magnification[size_t(slot)]) != std::isinf(later.magnification[size_t(from)]) ||
            later.SamplesMipmaps(from) != mipmaps) {
            return false;
        }
        joined.minified[size_t(slot)] = joined.minified[size_t(slot)] || later.minified[size_t(from)];
        joined.magnification[size_t(slot)] =
            std::max(joined.magnification[size_t(slot)], later.magnification[size_t(from)]);
        joined.minification[size_t(slot)] =
            std::max(joined.minification[size_t(slot)], later.minification[size_t(from)]);
        if (joined.SamplesMipmaps(slot) != mipmaps) return false;
    }
    joined.coverage += later.coverage;
    if (joined.pictureCount > 1 && (earlier.pictureAlone || later.pictureAlone)) return false;
    const float sampledMore =
        joined.coverage * float(joined.pictureCount - 1) * float(1 + joined.state.program.weightMasks);
    if (joined.pictureCount > 1 && !(sampledMore < kMaxMixedSampling)) return false;
    joined.tinted = joined.tinted || later.tinted;
    earlier = joined;
    return true;
}

void Batcher::ClipMaskWrites() {
    const Pass& pass = m_frame.passes.back();
    // Walked from the last, each layer's readers are gathered until the batch that clears it for them.
    std::array<Rect, 8> read{};
    const auto readOf = [&](int layer) -> Rect* {
        return layer >= 0 && size_t(layer) < read.size() ? &read[size_t(layer)] : nullptr;
    };
    const auto gather = [](Rect& into, const Rect& rect) {
        if (rect.IsEmpty()) return;
        into = into.IsEmpty() ? rect : into.Union(rect);
    };
    for (size_t index = pass.firstBatch + pass.batchCount; index-- > pass.firstBatch;) {
        Batch& batch = m_frame.batches[index];
        BatchState& state = batch.state;
        Rect reach = m_extents[index].reach.Bounds();
        if (Rect* needed = state.intoMask ? readOf(*state.intoMask) : nullptr) {
            // Whole pixels round what is read, so that rounding the clip loses none of it.
            const Vec2 low = glm::floor((needed->Min() + 1.f) * m_view.size / 2.f);
            const Vec2 high = glm::ceil((needed->Max() + 1.f) * m_view.size / 2.f);
            const Rect pixels = needed->IsEmpty() ? Rect{} : Rect::FromMinMax(low, glm::max(low, high));
            state.clip = state.clip ? state.clip->Intersection(pixels) : pixels;
            reach = needed->IsEmpty() ? Rect{} : reach.Intersection(*needed);
            if (batch.clearsMask) *needed = {};
        }
        if (state.program.masking == Masking::None) continue;
        if (Rect* readFrom = readOf(state.fromMask)) gather(*readFrom, reach);
    }
}

void Batcher::EndFrame() {
    if (!m_frame.passes.empty()) ClipMaskWrites();
    std::vector<Batch>& batches = m_frame.batches;
    size_t firstJoined = batches.size();
    for (size_t index = 0; index < batches.size(); ++index) {
        m_extents[index].root = uint32_t(index);
        m_extents[index].next = kNoBatch;
        m_extents[index].last = uint32_t(index);
    }
    for (const Pass& pass : m_frame.passes) {
        const size_t first = pass.firstBatch, end = pass.firstBatch + pass.batchCount;
        for (size_t later = first + 1; later < end; ++later) {
            const Batch& drawn = batches[later];
            if (drawn.indexCount == 0 || drawn.clearsMask || drawn.state.intoMask) continue;
            size_t looked = 0;
            for (size_t earlier = later; earlier-- > first && looked < kBatchesLookedBack;) {
                BatchExtent& passed = m_extents[earlier];
                if (passed.root != earlier) continue;
                Batch& candidate = batches[earlier];
                looked += candidate.indexCount > 0;
                if (candidate.clearsMask || candidate.state.intoMask) break;
                std::array<int, kPicturesPerBatch> slots{};
                if (candidate.indexCount > 0 && candidate.state == drawn.state && TryJoin(candidate, drawn, slots)) {
                    BatchExtent& moved = m_extents[later];
                    moved.root = uint32_t(earlier);
                    moved.slots = slots;
                    m_extents[passed.last].next = uint32_t(later);
                    passed.last = uint32_t(later);
                    passed.reach.Add(moved.reach);
                    firstJoined = std::min(firstJoined, earlier);
                    break;
                }
                if (passed.reach.Overlaps(m_extents[later].reach)) break;
            }
        }
    }
    if (firstJoined < batches.size()) Regroup(firstJoined);
}

// Lays the indices out again from the batch `first` on, each batch's followed by those of the batches that joined it,
// and moves the pieces with them. Those that come before the first to move stay where they are, uncopied.
void Batcher::Regroup(size_t first) {
    std::vector<Batch>& batches = m_frame.batches;
    uint32_t laid = batches[first].firstIndex;
    std::optional<uint32_t> copiedFrom;
    m_regrouped.clear();
    for (size_t index = first; index < batches.size(); ++index) {
        BatchExtent& extent = m_extents[index];
        if (extent.root != index) continue;
        const uint32_t start = laid;
        for (uint32_t member = uint32_t(index); member != kNoBatch; member = m_extents[member].next) {
            BatchExtent& joined = m_extents[member];
            const Batch& batch = batches[member];
            joined.oldFirstIndex = batch.firstIndex;
            joined.newFirstIndex = laid;
            if (!copiedFrom && batch.indexCount > 0 && batch.firstIndex != laid) copiedFrom = laid;
            if (copiedFrom) {
                m_regrouped.insert(m_regrouped.end(), m_frame.indices.begin() + batch.firstIndex,
                                   m_frame.indices.begin() + batch.firstIndex + batch.indexCount);
            }
            laid += batch.indexCount;
            if (member == index) continue;
            const bool moves = std::ranges::any_of(std::span(joined.slots).first(size_t(batch.pictureCount)),
                                                   [&, n = 0](int slot) mutable { return slot != n++; });
            for (uint32_t vertex = joined.firstVertex; moves && vertex < joined.endVertex; ++vertex) {
                uint32_t& source = m_frame.vertices[vertex].source;
                source = source - source % kPicturesPerBatch + uint32_t(joined.slots[source % kPicturesPerBatch]);
            }
        }
        batches[index].firstIndex = start;
        batches[index].indexCount = laid - start;
    }
    for (size_t index = first; index < batches.size(); ++index) {
        if (m_extents[index].root == index) continue;
        batches[index].firstIndex = laid;
        batches[index].indexCount = 0;
    }
    if (copiedFrom) std::ranges::copy(m_regrouped, m_frame.indices.begin() + *copiedFrom);
    const auto moved = std::ranges::find_if(m_frame.pieces, [&](const Piece& piece) { return piece.batch >= first; });
    for (Piece& piece : std::ranges::subrange(moved, m_frame.pieces.end())) {
        const BatchExtent& extent = m_extents[piece.batch];
        piece.firstIndex = piece.firstIndex - extent.oldFirstIndex + extent.newFirstIndex;
        piece.batch = extent.root;
    }
    std::sort(moved, m_frame.pieces.end(), [](const Piece& a, const Piece& b) {
        return std::pair(a.batch, a.firstIndex) < std::pair(b.batch, b.firstIndex);
    });
}

}  // namespace Engine
