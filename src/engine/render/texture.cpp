#include "engine/render/texture.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <set>
#include <unordered_set>

#include "engine/core/first_picture.h"
#include "engine/core/frame_share.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/render/detail/gpu_texture.h"

namespace Engine {
namespace {

/// A texture is held at half or a quarter of the size that the screen is expected to draw it at, at most.
constexpr int kMostHeldReduction = 4;
/// Two seconds of being drawn small: a picture that shrinks on its way off the screen, or grows as it appears, is not
/// held smaller for the moment that it passes through the small sizes.
constexpr int64_t kFramesSmallBeforeReducing = 120;
/// Texels of a page held smaller may be magnified by this much before it is made whole again: a slight softening
/// that keeps a picture that breathes round half its size from being made again and again.
constexpr float kMagnificationAllowed = 1.1f;

/// The most times smaller than it is that a texture can be held for drawings that magnify it this much, up to `most`.
int ReductionFor(float magnification, int most) {
    int reduction = 1;
    while (reduction < most && magnification * float(reduction * 2) <= 1) reduction *= 2;
    return reduction;
}

/// A picture that its source can make again is held smaller on the card once no frame has drawn it for five seconds,
/// and again after each five more, until it takes little room there: a world that was left, or a panel that was
/// closed, would otherwise keep its pictures there whole for as long as its assets stay loaded, and the carousel the
/// planets that it turned past. Drawn again, it shows at once, softer, while a worker makes it whole; one whose size
/// does not let it be held smaller leaves the card, and is made again as it is drawn.
constexpr int64_t kDrawingsUndrawnOnCard = 300;
constexpr int64_t kDrawingsBetweenLooksForUndrawn = 60;
/// A picture that the card holds in this much or less stays there while its source lives, drawn or not: it costs little
/// memory, but making it again would cost the frame that shows it again a decoding of its whole page, some 2-7 ms for
/// the loading planet's, the particles' or the hint's.
constexpr size_t kBytesKeptOnCard = 256 << 10;

/// Pixels decoded ahead that no frame has drawn within three seconds were for something that is not shown yet, and
/// may never be: they are made this many times smaller along each side, and packed. Those decoded ahead smaller than
/// they are drawn are packed as they come, and wait for their drawing for as long as it takes. The first drawing
/// unpacks them and shows them, softer, while a worker makes it whole again: a panel or a tour that opens later, or a
/// place that the road comes to, never has a frame wait for its page. Held unpacked, what the launch reads ahead and
/// does not show yet took some 2 MiB more, from the first frames on.
constexpr int64_t kFramesPixelsWaitUndrawn = 180;
constexpr int kUndrawnReduction = 4;

Pixels Smaller(Pixels pixels, int reduction) { return reduction > 1 ? pixels.Reduced(reduction) : pixels; }

/// Pixels decoded ahead at a larger size than their first drawing needs are made smaller on the card, but a small
/// picture is made smaller here, in a millisecond or less: the card's first reduction makes the software rasteriser
/// compile its own programs for it, which would keep the first picture off the screen for a tenth of a second.
constexpr size_t kPixelsReducedInMemory = 1024 * 512;

/// A picture made larger from its bands reaches the card in bands of about this many bytes, one a frame at most:
/// smaller bands hold less beside the card's two copies, but hold the smaller one for longer. The new copy's room is
/// taken whole as it begins, and the smaller is a sixteenth of it, so what counts as a scene opens is the bands read
/// and waiting, one at a time, and what taking one costs its frame.
constexpr size_t kBandBytes = 2 << 20;
/// What writing such a band costs its frame, 0.1-0.45 ms, in the steps of the work done behind what is shown.
constexpr size_t kStepsPerBand = 50;
/// Bands read or being read for the card at once, of all pictures. With two, and two pictures made larger at once,
/// the carousel's opening and a world's held 3-4 MiB more at their peak, for pages that came whole sooner.
constexpr int kBandsReadAtOnce = 1;

/// Only the main thread touches it.
int& BandsUnderWay() {
    static int bands = 0;
    return bands;
}

/// Pictures made larger from their bands at once, of all pictures. Each holds its new copy's room whole, and a reader
/// of its page with the page's window of decoded memory, from its first band to its last; those that wait for their
/// turn go on showing what the card holds. Their bands take turns anyway, so made one after the other, each shows
/// whole sooner than if all were made larger together.
constexpr int kGrowingAtOnce = kBandsReadAtOnce;

/// Only the main thread touches it.
int& GrowingNow() {
    static int growing = 0;
    return growing;
}

/// The pictures whose next band waits for its turn, in the order they asked. Only the main thread touches it.
std::deque<Texture*>& BandsWaiting() {
    static std::deque<Texture*> textures;
    return textures;
}

/// The lazy textures that hold pixels decoded ahead of their first drawing. Only the main thread touches it.
std::unordered_set<Texture*>& Waiting() {
    static std::unordered_set<Texture*> waiting;
    return waiting;
}

/// The lazy textures on the card, which it can let go of. Only the main thread touches them.
struct CardCopies {
    std::unordered_set<Texture*> textures;
    /// Whole frames drawn so far.
    int64_t drawings = 0;
    /// The frame after which the card keeps only what it drew; -1 for none.
    int64_t sweepAfter = -1;
    /// Since `TakeSweptAfterChange`.
    bool sweptAfterChange = false;
};

CardCopies& LazyOnCard() {
    static CardCopies copies;
    return copies;
}

/// A load waits this long at most for the pictures that its reading began to fetch: on a busy machine the scene opens
/// then, and a picture still to come is made as it is first drawn.
constexpr int kMostFramesAwaitingFetches = 30;

/// The fetches under way, numbered in the order they began. Only the main thread touches them.
struct FetchTickets {
    uint64_t next = 1;
    std::set<uint64_t> underWay;

    bool AnyOf(const std::vector<uint64_t>& tickets) const {
        return std::ranges::any_of(tickets, [this](uint64_t ticket) { return underWay.contains(ticket); });
    }
};

FetchTickets& FetchesUnderWay() {
    static FetchTickets fetches;
    return fetches;
}

/// Where the fetches begun or waited for are noted now, if anywhere. Only the main thread touches it.
Texture::Fetches*& NotedFetches() {
    static Texture::Fetches* noted = nullptr;
    return noted;
}

void Note(uint64_t fetch) {
    if (NotedFetches() && fetch != 0) NotedFetches()->tickets.push_back(fetch);
}

/// A fetch that waits for the first picture, at its size over `reduction`.
struct DeferredFetch {
    Texture* texture;
    int reduction;
};

/// The lazy textures whose fetch waits for the first picture, in the order asked. Only the main thread touches it.
std::vector<DeferredFetch>& AfterFirstPicture() {
    static std::vector<DeferredFetch> fetches;
    return fetches;
}

/// What the main thread has spent making pixels for the card since it was last asked. Only it touches it.
double& MillisecondsMakingPixels() {
    static double milliseconds = 0;
    return milliseconds;
}

/// Counts what making pixels takes the main thread as a picture goes to the card.
template <class Making>
auto Timed(Making making) {
    const double start = Time::ThreadProcessorMilliseconds();
    auto pixels = making();
    MillisecondsMakingPixels() += Time::ThreadProcessorMilliseconds() - start;
    return pixels;
}

}  // namespace

struct Texture::Growth {
    int reduction = 1;
    std::unique_ptr<GpuTexture> target;
    /// Rows of the target written so far.
    int rows = 0;
    /// Only the worker reading a band touches them meanwhile.
    struct Reading {
        std::unique_ptr<PixelBands> bands;
        std::optional<Pixels> band;
    };
    std::shared_ptr<Reading> reading;

    /// Counted among those under way from its first band to its last.
    struct Turn {
        Turn() { ++GrowingNow(); }
        ~Turn() { --GrowingNow(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
    };
    std::optional<Turn> turn;
};

AssetRef<Texture> Texture::Create(Pixels pixels, TextureOptions options) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->m_options = options;
    texture->SetPixels(std::move(pixels));
    return texture;
}

AssetRef<Texture> Texture::Create(Decoded decoded, TextureOptions options) {
    // A picture file is a small share of its pixels, and decoding it again is safe on any thread.
    AssetRef<Texture> texture = MakeAsset<Texture>();
    const Vec2Int size{decoded.pixels.width, decoded.pixels.height};
    const PictureLimits limits = PictureLimits::Of(size.x, size.y, decoded.file->size());
    texture->SetSource(
        size, [file = std::move(decoded.file), limits] { return Pixels::Decode(*file, limits).value_or(Pixels{}); },
        options);
    // The first upload takes these, as it takes prefetched ones.
    texture->HoldDecoded(std::move(decoded.pixels), 1);
    return texture;
}

AssetRef<Texture> Texture::Decode(std::string_view file, const PictureLimits& limits, TextureOptions options) {
    std::optional<Decoded> decoded = DecodeFile(std::string(file), limits);
    return decoded ? Create(std::move(*decoded), options) : nullptr;
}

std::optional<Texture::Decoded> Texture::DecodeFile(std::string file, const PictureLimits& limits) {
    std::optional<Pixels> pixels = Pixels::Decode(file, limits);
    if (!pixels) return std::nullopt;
    return Decoded{std::make_shared<const std::string>(std::move(file)), std::move(*pixels)};
}

AssetRef<Texture> Texture::CreateRenderTarget(int width, int height, bool likeWindow) {
    return CreateRenderTarget({width, height}, {.likeWindow = likeWindow});
}

AssetRef<Texture> Texture::CreateRenderTarget(Vec2Int size, TextureOptions options) {
    size = glm::clamp(size, 1, Pixels::kMaxSide);
    options.mipmaps = false;
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetSource(size, [size] { return Pixels::Filled(size.x, size.y, Colors::kClear); }, options);
    texture->m_isRenderTarget = true;
    return texture;
}

AssetRef<Texture> Texture::CreateBlank(Vec2Int size, TextureOptions options) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->SetSource(glm::clamp(size, 1, Pixels::kMaxSide), PixelSource(), options);
    texture->m_isBlank = true;
    return texture;
}

Texture::Texture() = default;
Texture::~Texture() {
    FetchesUnderWay().underWay.erase(m_fetch);
    std::erase_if(AfterFirstPicture(), [this](const DeferredFetch& fetch) { return fetch.texture == this; });
    std::erase(BandsWaiting(), this);
    Waiting().erase(this);
    LazyOnCard().textures.erase(this);
}

Pixels Texture::ReadPixels() const {
    if (IsOnCardAlone() || StartsClearOnCard()) {
        Pixels pixels = m_gpu ? m_gpu->Read() : Pixels::Filled(m_width, m_height, Colors::kClear);
        for (const Part& part : m_parts) pixels.Paste(part.topLeft.x, part.topLeft.y, part.pixels);
        return pixels;
    }
    return m_source && (m_pixels.data.empty() || m_pixelsReduction != 1) ? m_source(1) : m_pixels;
}

void Texture::SetPixels(Pixels pixels) {
    SetSource({pixels.width, pixels.height}, nullptr, m_options);
    m_pixels = std::move(pixels);
}

void Texture::WritePixels(int x, int y, const Pixels& part) {
    if (IsOnCardAlone() || StartsClearOnCard()) {
        m_version = NextVersion();
        return m_parts.push_back({{x, y}, part});
    }
    if (m_source || m_isRenderTarget) SetPixels(ReadPixels());
    m_pixels.Paste(x, y, part);
    m_needsUpload = true;
    m_version = NextVersion();
}

void Texture::SetSource(Vec2Int size, PixelSource source, TextureOptions options) {
    ReducingSource reducing;
    if (source) reducing = [source = std::move(source)](int reduction) { return Smaller(source(), reduction); };
    SetSource(size, std::move(reducing), options, 1);
}

void Texture::SetSource(Vec2Int size, ReducingSource source, TextureOptions options, int expectedReduction) {
    m_width = size.x;
    m_height = size.y;
    m_options = options;
    m_source = std::move(source);
    m_bands = nullptr;
    m_growth.reset();
    m_isBlank = false;
    m_pixels = {};
    m_packedPixels = {};
    Waiting().erase(this);
    m_parts.clear();
    m_needsUpload = true;
    m_prefetching = m_letGoUndrawn = false;
    FetchesUnderWay().underWay.erase(std::exchange(m_fetch, 0));
    m_pixelsReduction = m_cardReduction = 1;
    m_expectedReduction = std::max(expectedReduction, 1);
    m_expectedReduction = std::min(m_expectedReduction, MostHeldReduction());
    m_heldReduction = m_expectedReduction;
    m_resizing = false;
    m_smallSince = -1;
    m_version = NextVersion();
}

void Texture::SetBandSource(BandSource bands) {
    m_bands = std::move(bands);
    m_growth.reset();
}

Texture::ReducingSource Texture::Source() const {
    if (m_source && !m_isRenderTarget) return m_source;
    return
        [pixels = std::make_shared<const Pixels>(ReadPixels())](int reduction) { return Smaller(*pixels, reduction); };
}

void Texture::Prefetch() { Fetch(m_heldReduction); }

void Texture::PrefetchSmall() {
    // Only shown until a worker has made it whole, it may be fetched at a size that its own does not divide, as one
    // held smaller undrawn is: a page of odd sides would otherwise wait undrawn at its whole size.
    Fetch(std::min(m_heldReduction * kUndrawnReduction, kMostHeldReduction * m_expectedReduction));
}

void Texture::Fetch(int reduction) {
    // Asked for ahead of its drawing, it is not let go of meanwhile.
    if (m_gpu) m_drawnIn = LazyOnCard().drawings;
    // One that another load began to fetch is awaited as well.
    if (m_prefetching) return Note(m_fetch);
    if (!m_source || !m_needsUpload || !m_pixels.data.empty() || !m_packedPixels.Empty()) return;
    // Made smaller, the card halves its own copy; made larger from its bands, it takes them a band at a time.
    if (m_gpu && m_resizing && (m_heldReduction > m_cardReduction || m_bands)) return;
    // Decoding what the first frame does not draw would take cores from the window's opening on a busy machine.
    if (FirstPicture::Awaited()) {
        // At the size it was asked for: one asked for small is not decoded whole while it waits to be drawn.
        const auto asked = std::ranges::find(AfterFirstPicture(), this, &DeferredFetch::texture);
        if (asked == AfterFirstPicture().end()) {
            AfterFirstPicture().push_back({this, reduction});
        } else {
            asked->reduction = std::min(asked->reduction, reduction);
        }
        return;
    }
    m_prefetching = true;
    m_fetch = FetchesUnderWay().next++;
    FetchesUnderWay().underWay.insert(m_fetch);
    Note(m_fetch);
    // Fetched smaller than it is to be drawn, for a drawing that may be long in coming, they wait packed.
    const bool packs = reduction > m_heldReduction;
    const auto fetched = std::make_shared<Pixels>();
    const auto packed = std::make_shared<PackedPixels>();
    const auto keep = [this, fetched, packed, reduction, fetch = m_fetch] {
        FetchesUnderWay().underWay.erase(fetch);
        if (m_fetch == fetch) m_fetch = 0;
        // Drawn before they came, it went to the card without them; it can be fetched again once the card lets it go.
        if (!std::exchange(m_prefetching, false) || !m_source || !m_needsUpload) return;
        if (packed->Empty()) return HoldDecoded(std::move(*fetched), reduction);
        // Smaller than they are to be drawn, they take little room: they wait for their drawing for as long as it
        // takes.
        m_pixels = {};
        m_packedPixels = std::move(*packed);
        m_pixelsReduction = reduction;
        m_decodedFrame = Time::Frame();
    };
    Workers::Run(
        [fetched, packed, packs, reduction, source = m_source] {
            *fetched = source(reduction);
            if (!packs) return;
            *packed = PackedPixels(*fetched);
            *fetched = {};
        },
        {this, keep});
}

void Texture::PrefetchNear() {
    if (!m_letGoUndrawn) Prefetch();
}

bool Texture::CutOnCard(Texture& page, const std::function<Placement(int reduction)>& place) {
    // A page being made larger still shows what the card holds: the cut shows it the same, and is made larger too.
    if (!page.m_gpu || !page.m_parts.empty() || !m_source || m_gpu) return false;
    const int reduction = page.m_cardReduction;
    const Placement placement = place(reduction);
    const Vec2Int size = glm::max(Vec2Int(m_width, m_height) / reduction, 1);
    m_gpu = page.m_gpu->Cut(placement.part, placement.at, size, m_options);
    m_cardReduction = reduction;
    m_needsUpload = m_resizing = reduction > m_heldReduction;
    m_drawnIn = LazyOnCard().drawings;
    LazyOnCard().textures.insert(this);
    m_version = NextVersion();
    return true;
}

bool Texture::CutFromPixelsHeld(Texture& page, const std::function<Placement(int reduction)>& place) {
    if (!m_pixels.data.empty() || !m_packedPixels.Empty() || !m_source || m_gpu) return false;
    // Pixels that wait packed are unpacked for the cut alone: the page waits on, packed, for its own drawing.
    Pixels unpacked;
    if (page.m_pixels.data.empty() && !page.m_packedPixels.Empty())
        unpacked = Timed([&page] { return page.m_packedPixels.Unpacked(); });
    const Pixels& pixels = unpacked.data.empty() ? page.m_pixels : unpacked;
    if (pixels.data.empty()) return false;
    const int reduction = page.m_pixelsReduction;
    const auto [part, at] = place(reduction);
    const Vec2Int size = glm::max(Vec2Int(m_width, m_height) / reduction, 1);
    HoldDecoded(pixels.Cropped(part).Cropped({-at.x, -at.y, size.x, size.y}), reduction);
    return true;
}

Texture::NotingFetches::NotingFetches(Fetches& into) : m_outer(std::exchange(NotedFetches(), &into)) {}

Texture::NotingFetches::~NotingFetches() { NotedFetches() = m_outer; }

Task<> Texture::FetchedAhead(Fetches fetches) {
    for (int frame = 0; frame < kMostFramesAwaitingFetches && FetchesUnderWay().AnyOf(fetches.tickets); ++frame)
        co_await NextFrame{};
}

void Texture::NoteDrawn(float magnification, int64_t frame) {
    if (MostHeldReduction() == 1) return;
    if (!m_gpu) {
        // Not on the card yet: it goes there at the size that the frame's drawings of it need, which may grow later.
        const int fits = ReductionDrawn(magnification, kMagnificationAllowed);
        m_heldReduction = m_firstDrawnFrame == frame ? std::min(m_heldReduction, fits) : fits;
        m_firstDrawnFrame = frame;
        return;
    }
    const int fits = ReductionDrawn(magnification, 1);
    const int grown = ReductionDrawn(magnification, kMagnificationAllowed);
    if (fits > m_heldReduction) {
        if (m_smallSince < 0) {
            m_smallSince = frame;
            m_smallReduction = fits;
        }
        m_smallReduction = std::min(m_smallReduction, fits);
        if (frame - m_smallSince < kFramesSmallBeforeReducing) return;
    } else {
        m_smallSince = -1;
        if (grown >= m_heldReduction) return;
    }
    m_heldReduction = fits > m_heldReduction ? m_smallReduction : grown;
    m_smallSince = -1;
    m_needsUpload = m_resizing = true;
    // Made smaller, the card's copy is halved; made larger, it is made again from the source, or from its bands as
    // it next goes to the card.
    if (m_heldReduction < m_cardReduction && !m_bands) Prefetch();
}

GpuTexture& Texture::Upload() {
    const int cardReduction = m_cardReduction;
    GpuTexture& gpu = UploadNow();
    // Held at another size, it is filtered differently.
    if (m_cardReduction != cardReduction) m_version = NextVersion();
    return gpu;
}

GpuTexture& Texture::UploadNow() {
    m_drawnIn = LazyOnCard().drawings;
    m_letGoUndrawn = false;
    // Pixels that waited packed are unpacked as they are drawn at last: a fraction of a millisecond, where decoding
    // them again would take the frame a page's decoding.
    if (!m_packedPixels.Empty()) m_pixels = Timed([this] { return std::exchange(m_packedPixels, {}).Unpacked(); });
    if (!m_gpu && !m_pixels.data.empty() && m_pixelsReduction < m_heldReduction &&
        m_heldReduction % m_pixelsReduction == 0 && m_pixels.data.size() <= kPixelsReducedInMemory) {
        m_pixels = Timed([this] { return m_pixels.Reduced(m_heldReduction / m_pixelsReduction); });
        m_pixelsReduction = m_heldReduction;
    }
    // Pixels decoded ahead for a larger size than it is first drawn at are reduced on the card, not decoded again.
    const bool reduceOnCard = !m_gpu && !m_pixels.data.empty() && m_pixelsReduction < m_heldReduction &&
                              m_heldReduction % m_pixelsReduction == 0;
    // Pixels decoded ahead for a smaller size than it is first drawn at are shown until it is made again larger, on a
    // worker, rather than the frame waiting for the whole to be decoded.
    const bool showSmallerFirst = !m_gpu && !m_pixels.data.empty() && m_pixelsReduction > m_heldReduction;
    if (!m_pixels.data.empty() && m_pixelsReduction != m_heldReduction && !reduceOnCard && !showSmallerFirst)
        m_pixels = {};
    if (m_resizing && m_gpu && m_heldReduction > m_cardReduction) {
        m_growth.reset();
        m_gpu = m_gpu->Reduced(m_heldReduction / m_cardReduction);
        m_cardReduction = m_heldReduction;
        m_needsUpload = m_resizing = false;
    } else if (m_resizing && m_gpu && m_bands && m_heldReduction < m_cardReduction && m_pixels.data.empty()) {
        // The card goes on showing it smaller until the last band has come.
        if (!GrowOnCard()) return *m_gpu;
    } else if (m_resizing && m_gpu && m_pixels.data.empty()) {
        // Made again on a worker, while the card goes on showing it smaller.
        Prefetch();
        return *m_gpu;
    }
    m_resizing = false;
    if (m_needsUpload && StartsClearOnCard()) {
        // A new one starts clear, which the card makes without a picture's worth of pixels here.
        m_gpu = std::make_unique<GpuTexture>(Vec2Int(m_width, m_height), m_options);
        m_cardReduction = 1;
        m_needsUpload = false;
    } else if (m_needsUpload) {
        // Held pixels move to the card: prefetched ones, or those of a texture that is not lazy.
        Pixels pixels = !m_pixels.data.empty() ? std::exchange(m_pixels, {})
                        : m_source             ? Timed([this] { return m_source(m_heldReduction); })
                                               : Timed([this] { return Smaller(ReadPixels(), m_heldReduction); });
        Waiting().erase(this);
        m_growth.reset();
        m_cardReduction = reduceOnCard || showSmallerFirst ? m_pixelsReduction : m_heldReduction;
        // A picture that changes in every frame, as a video's does, keeps its place on the card.
        const bool fits =
            m_gpu && m_gpu->Size() == Vec2Int(pixels.width, pixels.height) && m_gpu->Options() == m_options;
        if (fits) {
            m_gpu->Write({0, 0}, std::move(pixels));
        } else {
            m_gpu = std::make_unique<GpuTexture>(std::move(pixels), m_options);
        }
        if (m_cardReduction < m_heldReduction) {
            m_gpu = m_gpu->Reduced(m_heldReduction / m_cardReduction);
            m_cardReduction = m_heldReduction;
        }
        if (IsMadeAgainOnCard()) LazyOnCard().textures.insert(this);
        m_needsUpload = false;
        if (m_cardReduction > m_heldReduction) {
            m_needsUpload = m_resizing = true;
            Prefetch();
        }
    }
    for (Part& part : m_parts) m_gpu->Write(part.topLeft, std::move(part.pixels));
    m_parts.clear();
    return *m_gpu;
}

bool Texture::GrowOnCard() {
    if (m_growth && m_growth->reduction != m_heldReduction) m_growth.reset();
    if (!m_growth) {
        if (GrowingNow() >= kGrowingAtOnce) return false;
        auto growth = std::make_shared<Growth>();
        growth->turn.emplace();
        growth->reduction = m_heldReduction;
        growth->reading = std::make_shared<Growth::Reading>();
        growth->reading->bands = m_bands(m_heldReduction);
        const PixelBands& bands = *growth->reading->bands;
        // Drawn small already, it will want mipmaps again.
        growth->target = GpuTexture::ToBeWritten({bands.Width(), bands.Height()}, m_options, m_gpu->HasMipmaps());
        m_growth = growth;
        ReadBand(growth);
        return false;
    }
    if (m_growth->reading || m_growth->rows < m_growth->target->Size().y) return false;
    m_gpu = std::move(m_growth->target);
    m_cardReduction = m_growth->reduction;
    m_growth.reset();
    m_needsUpload = m_resizing = false;
    return true;
}

void Texture::ReadBand(const std::shared_ptr<Growth>& growth) {
    // Pages made larger together, as a scene opens, read their bands a few at a time: a band read waits in memory
    // for the card, and the frames that take them take a few each. The others wait their turn.
    if (BandsUnderWay() >= kBandsReadAtOnce) {
        if (std::ranges::count(BandsWaiting(), this) == 0) BandsWaiting().push_back(this);
        // The band that the card took goes now, on a worker: held until the next is read, it would wait in memory
        // through the others' turns.
        if (growth->reading->band)
            Workers::Run([band = std::make_shared<Pixels>(std::move(*growth->reading->band))] { *band = {}; });
        growth->reading->band.reset();
        return;
    }
    // A growth begun anew in its place may have passed it in the queue.
    std::erase(BandsWaiting(), this);
    ++BandsUnderWay();
    // Counted until the band is taken, or the job let go, on the main thread, if the texture is no longer there.
    std::shared_ptr<void> counted(nullptr, [](void*) { --BandsUnderWay(); });
    const std::shared_ptr<Growth::Reading> reading = growth->reading;
    const int rows = int(std::max<size_t>(kBandBytes / (size_t(growth->target->Size().x) * sizeof(Color32)), 1));
    // The worker lets go of the band that the card took, and lays the new one's rows in the card's order: the frame
    // that takes it only copies it.
    Workers::Run(
        [reading, rows] {
            reading->band.reset();
            reading->band = reading->bands->Next(rows);
            if (reading->band) reading->band->FlipRows();
        },
        {this, [this, growth, counted = std::move(counted)]() mutable {
             // Its turn passes to the next that waits, then it waits for its own next band after the others.
             counted.reset();
             ReadWaitingBands();
             TakeBand(growth);
         }});
}

void Texture::TakeBand(const std::shared_ptr<Growth>& growth) {
    if (m_growth != growth) return;
    const std::shared_ptr<Growth::Reading> reading = growth->reading;
    if (!reading->band || reading->band->height == 0) {
        // Damaged: from now on made again whole, as from any other source.
        m_growth.reset();
        m_bands = nullptr;
        return Prefetch();
    }
    const int top = growth->rows;
    growth->rows += reading->band->height;
    growth->target->WriteRowsFlipped(top, *reading->band);
    FrameShare::Count(kStepsPerBand);
    // The worker that reads the next band lets go of this one first.
    if (growth->rows < growth->target->Size().y) return ReadBand(growth);
    // The last band and the reader's buffers go on a worker too; nothing here touches them again.
    Workers::Run([reading] {
        reading->band.reset();
        reading->bands.reset();
    });
    growth->reading.reset();
    growth->turn.reset();
}

void Texture::ReadWaitingBands() {
    while (BandsUnderWay() < kBandsReadAtOnce && !BandsWaiting().empty()) {
        Texture* texture = BandsWaiting().front();
        BandsWaiting().pop_front();
        if (texture->m_growth && texture->m_growth->reading) texture->ReadBand(texture->m_growth);
    }
}

uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

void Texture::HoldDecoded(Pixels pixels, int reduction) {
    m_pixels = std::move(pixels);
    m_packedPixels = {};
    m_pixelsReduction = reduction;
    m_decodedFrame = Time::Frame();
    if (reduction <= m_heldReduction) Waiting().insert(this);
}

void Texture::LetGoOfUndrawnPixels() {
    const int64_t frame = Time::Frame();
    std::erase_if(Waiting(), [frame](Texture* texture) {
        if (frame - texture->m_decodedFrame <= kFramesPixelsWaitUndrawn) return false;
        texture->KeepUndrawnSmaller();
        return true;
    });
}

void Texture::KeepUndrawnSmaller() {
    m_letGoUndrawn = true;
    const auto pixels = std::make_shared<Pixels>(std::exchange(m_pixels, {}));
    if (!m_source) return;
    const int from = m_pixelsReduction;
    // Only shown until a worker has made the picture whole, they may be kept at a size that its own does not divide,
    // as the card keeps one undrawn: a sliver of its edges is left out for those frames. Those held as small as they
    // may be are packed at their size.
    const int to = std::max(std::min(from * kUndrawnReduction, kMostHeldReduction * m_expectedReduction), from);
    const auto packed = std::make_shared<PackedPixels>();
    const auto keep = [this, packed, to] {
        // Drawn meanwhile, or given other pixels, it has what it needs.
        if (m_gpu || !m_needsUpload || !m_pixels.data.empty() || !m_packedPixels.Empty() || !m_source) return;
        m_packedPixels = std::move(*packed);
        m_pixelsReduction = to;
    };
    Workers::Run(
        [pixels, packed, by = to / from] {
            if (by > 1) *pixels = pixels->Reduced(by);
            *packed = PackedPixels(*pixels);
            *pixels = {};
        },
        {this, keep});
}

double Texture::TakeMillisecondsMakingPixels() { return std::exchange(MillisecondsMakingPixels(), 0); }

void Texture::LetGoOfUnshownAfterNextFrame() { LazyOnCard().sweepAfter = LazyOnCard().drawings; }

void Texture::AfterDrawing() {
    ReadWaitingBands();
    if (!AfterFirstPicture().empty() && !FirstPicture::Awaited()) {
        for (const auto [texture, reduction] : std::exchange(AfterFirstPicture(), {})) texture->Fetch(reduction);
    }
    CardCopies& copies = LazyOnCard();
    const bool afterChange = copies.sweepAfter >= 0 && copies.drawings >= copies.sweepAfter;
    if (afterChange || copies.drawings % kDrawingsBetweenLooksForUndrawn == 0) {
        // After a change of scene, what this frame did not draw; otherwise, what no frame has drawn for a while.
        const int64_t undrawnEnough = afterChange ? 1 : kDrawingsUndrawnOnCard;
        std::erase_if(copies.textures, [&copies, undrawnEnough](Texture* texture) {
            if (!texture->IsMadeAgainOnCard()) return true;
            if (copies.drawings - texture->m_drawnIn < undrawnEnough) return false;
            if (texture->m_gpu->Bytes() <= kBytesKeptOnCard) return false;
            // Only where frames are drawn is one held smaller made whole again in the frames after its drawing.
            if (Runtime::Options().drawn) return !texture->KeepSmallerOnCard();
            texture->LetGoOfCard();
            return true;
        });
        if (afterChange) {
            copies.sweepAfter = -1;
            copies.sweptAfterChange = true;
        }
    }
    ++copies.drawings;
}

bool Texture::TakeSweptAfterChange() { return std::exchange(LazyOnCard().sweptAfterChange, false); }

bool Texture::KeepSmallerOnCard() {
    const Vec2Int held = m_gpu->Size();
    if (m_growth || std::min(held.x, held.y) < 2 * kUndrawnReduction) {
        LetGoOfCard();
        return false;
    }
    // Held so only to be shown at once when it is next drawn, while a worker makes it whole, it may be held at a size
    // that its own does not divide: a sliver of its edges is left out for those frames.
    m_gpu = m_gpu->Reduced(kUndrawnReduction);
    if (!m_resizing) m_heldReduction = m_cardReduction;
    m_cardReduction *= kUndrawnReduction;
    m_needsUpload = m_resizing = true;
    m_smallSince = -1;
    m_version = NextVersion();
    // Made smaller only once in each while that it goes undrawn.
    m_drawnIn = LazyOnCard().drawings;
    return true;
}

void Texture::LetGoOfCard() {
    m_gpu.reset();
    m_growth.reset();
    m_needsUpload = true;
    m_resizing = false;
    m_heldReduction = m_expectedReduction;
    m_cardReduction = 1;
    m_smallSince = -1;
}

bool Texture::IsMadeAgainOnCard() const { return m_gpu && m_source && !m_isRenderTarget; }

bool Texture::StartsClearOnCard() const { return (m_isRenderTarget || m_isBlank) && !m_gpu && m_pixels.data.empty(); }

bool Texture::IsOnCardAlone() const { return m_gpu && !m_needsUpload && (m_isRenderTarget || !m_source); }

int Texture::MostHeldReduction() const {
    if (!m_source || m_isRenderTarget) return 1;
    // Held at a size that its own does not divide, its pixels would no longer meet the picture's edges.
    int most = kMostHeldReduction * m_expectedReduction;
    while (most > 1 && (m_width % most != 0 || m_height % most != 0)) most /= 2;
    return most;
}

int Texture::ReductionDrawn(float magnification, float allowed) const {
    // Drawn where its density is not known (a long outline), it is taken to be drawn at the size expected.
    if (std::isinf(magnification)) return m_expectedReduction;
    return ReductionFor(magnification / allowed, MostHeldReduction());
}

}  // namespace Engine
