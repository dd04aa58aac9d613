#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "engine/math/vector.h"
#include "engine/render/packed_pixels.h"
#include "engine/render/pixels.h"

namespace Engine {

class GpuTexture;

struct TextureOptions {
    /// Tiles outside 0..1; otherwise the edge pixels go on.
    bool repeat = false;
    bool mipmaps = true;
    /// For a render target that is only ever copied to and from the screen: held blue first, as the software
    /// rasteriser holds a window, where the card allows it, so that a copy is a copy of memory and not a drawing.
    bool likeWindow = false;
    /// Sampled at its nearest texel, for a picture only ever drawn one texel to a pixel: a software rasteriser does
    /// that much faster than filtering, to the same pixels.
    bool pixelForPixel = false;

    bool operator==(const TextureOptions&) const = default;
};

/// A picture that can be drawn. It reaches the graphics card when it is first drawn, and from then on the card holds
/// the only copy of its pixels, unless it is lazy; a lazy one is held smaller there when no frame has drawn it for a
/// while, until it takes little room, and is made whole again from its source as it is drawn.
/// In data, any sprite's name also names a texture that holds that sprite alone, untrimmed, and repeats.
class Texture : public Asset {
public:
    using PixelSource = std::function<Pixels()>;
    /// Makes the picture at its size over `reduction`, a power of two that its size divides, as `Pixels::Reduced`
    /// would make it from the whole (or within a pixel of that), without needing the whole in memory.
    using ReducingSource = std::function<Pixels(int reduction)>;
    /// The same picture a band of rows at a time, at its size over `reduction`.
    using BandSource = std::function<std::unique_ptr<PixelBands>(int reduction)>;

    /// A PNG or JPEG file and its pixels, decoded on any thread for `Create` to make a texture of on the main one.
    struct Decoded {
        std::shared_ptr<const std::string> file;
        Pixels pixels;
    };

    static AssetRef<Texture> Create(Pixels pixels, TextureOptions options = {});
    /// Lazy: it keeps the file, not its pixels, once they have gone to the card.
    static AssetRef<Texture> Create(Decoded decoded, TextureOptions options = {});
    /// From a PNG or JPEG file's bytes; empty if they are neither, or beyond the limits of their use. Lazy, as above.
    /// Decoding a picture of some size takes a frame's time or more: the main thread has `DecodeInBackground` do it.
    static AssetRef<Texture> Decode(std::string_view file, const PictureLimits& limits, TextureOptions options = {});
    /// Decodes on the calling thread, which may be any.
    static std::optional<Decoded> DecodeFile(std::string file, const PictureLimits& limits);
    /// What a camera or `Graphics::Blit` can draw into. Starts transparent.
    static AssetRef<Texture> CreateRenderTarget(int width, int height, bool likeWindow = false);
    /// The same, with mipmaps never and these of the other options.
    static AssetRef<Texture> CreateRenderTarget(Vec2Int size, TextureOptions options);
    /// Transparent, and made so on the card as it is first drawn: no picture's worth of empty pixels is made here for
    /// it. For atlases that `WritePixels` fills in bit by bit.
    static AssetRef<Texture> CreateBlank(Vec2Int size, TextureOptions options = {});

    Texture();
    ~Texture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }
    bool IsRenderTarget() const { return m_isRenderTarget; }

    /// A copy of the picture. Slow for a lazy texture or one on the card, and for the latter only on the main thread.
    Pixels ReadPixels() const;
    /// Replaces the picture and its size.
    void SetPixels(Pixels pixels);
    /// Overwrites a part; `x` and `y` are its top left, from the picture's top left. For growing atlases: on the card,
    /// only the part is sent again.
    void WritePixels(int x, int y, const Pixels& part);

    /// Makes it lazy: it keeps no pixels in memory, and asks `source` whenever it needs them, possibly on a worker.
    void SetSource(Vec2Int size, PixelSource source, TextureOptions options = {});
    /// The same for a source that makes the picture smaller as it makes it. `expectedReduction` is how many times
    /// smaller than its size this screen is expected to draw it, which is the size it is decoded ahead at; its
    /// drawings decide the size that the card holds, smaller or larger, down to a quarter of that expected.
    void SetSource(Vec2Int size, ReducingSource source, TextureOptions options, int expectedReduction);
    /// For a source that can also give its picture in bands, which a worker may read: made larger, it goes to the card
    /// a band at a time while the card goes on showing it smaller, and is never in memory whole beside the card's new
    /// copy. `SetSource` forgets it.
    void SetBandSource(BandSource bands);
    /// What `ReadPixels` gives now, at any reduction that the size divides, as a function that a worker may call.
    ReducingSource Source() const;
    /// Has a worker fetch a lazy texture's pixels, so that its first drawing does not wait for them; one on the card
    /// stays there as if drawn in this frame. While work waits for the first picture, the fetch waits too: a picture
    /// that the first frame draws is decoded as it is drawn.
    void Prefetch();
    /// The same for a picture that may be drawn soon, in every frame that it may: as one just past the edge of a
    /// view. Pixels decoded ahead that no frame drew in time are not decoded again for it until it is drawn, so that
    /// what waits there for good is decoded once.
    void PrefetchNear();
    /// The same for a picture that has been read and may be drawn at any time: it is fetched at a quarter of its
    /// sides, whether or not they divide by four, a sixteenth of its memory. Its first drawing shows it so, softer,
    /// while a worker makes it whole: no frame waits for it, and what is read and not yet shown takes little room.
    void PrefetchSmall();
    /// Where a part of another picture goes in this one, at their sizes over a reduction: the part, from the other's
    /// top left, and its top left here.
    struct Placement {
        PixelRect part;
        Vec2Int at;
    };
    /// For a picture that its source cuts from `page`: while the page is on the card, it is cut there at once, at the
    /// size the card holds the page at, and made whole from its source, if need be, as it is drawn. False, and
    /// nothing done, while the card does not hold the page.
    bool CutOnCard(Texture& page, const std::function<Placement(int reduction)>& place);
    /// The same while the page holds pixels decoded ahead and is not on the card: it is cut from them at once, at their
    /// size, and first shown so while a worker makes it whole. False, and nothing done, while the page holds none.
    bool CutFromPixelsHeld(Texture& page, const std::function<Placement(int reduction)>& place);
    /// The fetches that pictures began, or were waiting for already, as something was read.
    struct Fetches {
        std::vector<uint64_t> tickets;
    };
    /// While it lives, on the main thread, the fetches that pictures begin or wait for are noted in `into`, and not in
    /// those noted outside it: for a step of reading that runs without a pause.
    class NotingFetches {
    public:
        explicit NotingFetches(Fetches& into);
        ~NotingFetches();
        NotingFetches(const NotingFetches&) = delete;
        NotingFetches& operator=(const NotingFetches&) = delete;

    private:
        Fetches* m_outer;
    };
    /// Resumes once every one of `fetches` has come, or after half a second at most. A load that has read pictures
    /// hands them back this way, so that the first frame that shows them need not make their pixels itself, and waits
    /// for no picture that it did not read.
    static Task<> FetchedAhead(Fetches fetches);
    /// For the graphics device, as it draws the texture in frame number `frame`: the most screen pixels that a texel
    /// covers along either side (infinite where that is not known, which takes the expected size). A lazy texture
    /// goes to the card at the size its first frame draws it; drawn at half that or less for a while, it is held
    /// smaller, and drawn larger, it is made again larger from its source, up to whole.
    void NoteDrawn(float magnification, int64_t frame);
    /// How many times smaller than its size the card holds it.
    int HeldReduction() const { return m_heldReduction; }
    /// How many times smaller than its size the card holds it at the moment; zero while the card does not hold it.
    int CardReduction() const { return m_gpu ? m_cardReduction : 0; }
    /// How many times smaller than its size this screen is expected to draw it.
    int ExpectedReduction() const { return m_expectedReduction; }
    /// What it holds in memory for the card, decoded ahead of its drawing: its pixels, or those packed.
    size_t BytesWaiting() const { return m_pixels.data.size() * sizeof(Color32) + m_packedPixels.Bytes(); }
    /// For the graphics device: the texture on the card, up to date.
    GpuTexture& Upload();
    /// Lets go of the pixels that lazy textures decoded ahead, if no frame has drawn them for a while.
    static void LetGoOfUndrawnPixels();
    /// Has the card let go of every lazy texture that the next frame does not draw nor asks for; each is made again
    /// from its source when it is next drawn. For a change of scene, once the old one has gone: what the shell keeps
    /// loaded, and the hub's pictures that its data holds, need not stay on the card while another scene loads and
    /// plays.
    static void LetGoOfUnshownAfterNextFrame();
    /// For `Graphics`, once it has drawn a whole frame.
    static void AfterDrawing();
    /// Whether the card has let go of what a change of scene left unshown since the last call.
    static bool TakeSweptAfterChange();
    /// What the main thread has spent since the last call making pixels for the card, which a frame that draws a
    /// lazy picture before a worker has decoded it waits for: decoding or expanding its source, or making it smaller.
    static double TakeMillisecondsMakingPixels();

    /// Changes whenever the picture may have: no two textures, nor one before and after a change, share a version.
    uint64_t Version() const { return m_version; }
    /// For the graphics device, as something is drawn into a render target.
    void MarkDrawnInto() { m_version = NextVersion(); }

private:
    struct Part {
        Vec2Int topLeft;
        Pixels pixels;
    };
    struct Growth;

    /// Made larger from its bands: whether the larger copy has taken the smaller one's place on the card.
    bool GrowOnCard();
    /// Has a worker read the growth's next band, and the card take it.
    void ReadBand(const std::shared_ptr<Growth>& growth);
    /// Sends the band that a worker read to the card, and has the next one read.
    void TakeBand(const std::shared_ptr<Growth>& growth);
    /// Has the bands that wait for their turn read, as far as there is room.
    static void ReadWaitingBands();

    /// Keeps pixels decoded ahead of the first drawing, for a while.
    void HoldDecoded(Pixels pixels, int reduction);
    /// For pixels decoded ahead that no frame drew in time: has a worker make them smaller and pack them, to be kept
    /// until drawn.
    void KeepUndrawnSmaller();
    /// Has a worker fetch its pixels at its size over `reduction`, to be held until it is drawn.
    void Fetch(int reduction);
    /// For a picture on the card that no frame has drawn for a while: holds it there a quarter of its sides smaller.
    /// One too small for that, or being made larger, leaves the card instead, and the answer is false.
    bool KeepSmallerOnCard();
    GpuTexture& UploadNow();
    /// Whether the card holds what it shows and no source can make it again.
    bool IsOnCardAlone() const;
    /// Whether its source can make again what the card holds.
    bool IsMadeAgainOnCard() const;
    /// Whether it is yet to reach the card, which will make it clear; what is written meanwhile waits for that.
    bool StartsClearOnCard() const;
    void LetGoOfCard();
    /// How many times smaller than it is the card may hold it at most: one unless its source can make it again.
    int MostHeldReduction() const;
    /// How many times smaller than it is this frame's drawings of it, `magnification`, let the card hold it.
    int ReductionDrawn(float magnification, float allowed) const;
    static uint64_t NextVersion();

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    bool m_isRenderTarget = false;
    /// Made by `CreateBlank`, and not since given pixels.
    bool m_isBlank = false;
    bool m_needsUpload = true;
    uint64_t m_version = NextVersion();
    /// A worker is fetching the source's pixels.
    bool m_prefetching = false;
    /// Which fetch of all, in the order they began, while one is under way.
    uint64_t m_fetch = 0;
    /// The card is to hold it at its size over this; `m_pixels` are at their size over the second, and the card holds
    /// it at its size over the third.
    int m_heldReduction = 1;
    /// How many times smaller than it is this screen is expected to draw it: what it is decoded at ahead of drawing.
    int m_expectedReduction = 1;
    int m_pixelsReduction = 1;
    int m_cardReduction = 1;
    /// When a worker decoded `m_pixels` ahead; they wait for a drawing.
    int64_t m_decodedFrame = 0;
    /// Pixels decoded ahead were let go before any frame drew them, and none has since.
    bool m_letGoUndrawn = false;
    /// The card holds it at the old size until the pixels for the new one have come.
    bool m_resizing = false;
    /// Since when every drawing has been small enough for it to be held at `m_smallReduction`; -1 while none has.
    int64_t m_smallSince = -1;
    int m_smallReduction = 1;
    /// The frame that first drew it while it was not on the card.
    int64_t m_firstDrawnFrame = -1;
    /// The count of frames drawn when it was last drawn.
    int64_t m_drawnIn = -1;
    ReducingSource m_source;
    BandSource m_bands;
    /// The larger copy being made from the bands.
    std::shared_ptr<Growth> m_growth;
    Pixels m_pixels;
    /// In place of `m_pixels`, what was decoded ahead smaller than it is drawn, or waited undrawn for a while, packed.
    PackedPixels m_packedPixels;
    /// Written since the last upload, for a texture on the card or one that starts clear there.
    std::vector<Part> m_parts;
    std::unique_ptr<GpuTexture> m_gpu;
};

}  // namespace Engine
