/*
 * Estimates how much memory the loaded textures take, and reports it on demand. Both components go
 * through `CountTextures`, which walks the asset cache and returns a fresh census each time, then
 * copy its count and total into their own fields. One is driven by switches that it looks at every
 * frame; the other by a delayed first call and a button, and it adds figures for the heap.
 */
#include "app_shell/tools/memory_probes.h"

#include "app_shell/tools/developer_switch.h"
#include "app_shell/ui/button_wiring.h"
#include "engine/device/heap.h"
#include "engine/render/texture.h"

using namespace Engine;

namespace {

constexpr float kFirstReportSeconds = 2;
// Every texture is counted at this size whatever its pixel format, so the totals are estimates.
constexpr std::int64_t kBytesPerPixel = 4;

// Decimal megabytes, not units of 1024 squared: 4194304 bytes give "4.19".
std::string Megabytes(std::uint64_t bytes) { return fmt::format("{:.2f}", static_cast<double>(bytes) / 1e6); }

struct TextureCensus {
    struct Entry {
        std::string name;
        std::int64_t bytes;
    };

    std::vector<Entry> textures;
    std::int64_t totalBytes = 0;
};

TextureCensus CountTextures() {
    TextureCensus census;
    for (const Ref<Asset>& asset : AssetCache::All()) {
        const Ref<Texture> texture = asset.As<Texture>();
        // The cache holds assets of other kinds too; the cast comes out empty for those.
        if (!texture) continue;
        // What the card holds, which may be a half or a quarter of the picture's own size on each side.
        const std::int64_t held = texture->HeldReduction();
        // Each side is divided on its own, rounding down. A 1024 by 512 picture held at a
        // reduction of 2 counts as 4 * 512 * 256 = 524288 bytes. The 64-bit factors keep the
        // product from overflowing an `int`.
        const std::int64_t bytes = kBytesPerPixel * (texture->Width() / held) * (texture->Height() / held);
        census.textures.push_back({texture->Name().empty() ? "(unnamed)" : texture->Name(), bytes});
        census.totalBytes += bytes;
    }
    return census;
}

}  // namespace

void TrueTextureMemoryUsed::Describe(Type<TrueTextureMemoryUsed>& type) {
    DescribeSwitch<&TrueTextureMemoryUsed::calculate>(type, "calculate");
    DescribeSwitch<&TrueTextureMemoryUsed::collectGC>(type, "collectGC");
    DescribeSwitch<&TrueTextureMemoryUsed::cleanGC>(type, "cleanGC");
    DescribeSwitch<&TrueTextureMemoryUsed::cleanResources>(type, "cleanResources");
    type.Field("textureCount", &TrueTextureMemoryUsed::textureCount);
    type.Field("totalTextureMemorySize", &TrueTextureMemoryUsed::totalTextureMemorySize);
}
ENGINE_REGISTER(TrueTextureMemoryUsed);

void TrueTextureMemoryUsed::Update() {
    // The order of these steps matters. The heap is trimmed ahead of both unloads, so what they
    // free in this frame is not part of the trim or of the logged figure.
    if (TakeSwitch(collectGC)) {
        Heap::Trim();
        Log::Info("Memory Collected: {}", Megabytes(Heap::Measure().usedBytes));
    }
    if (TakeSwitch(cleanResources)) AssetCache::UnloadUnused();
    if (TakeSwitch(calculate)) Calculate();
    // Coming after the count, this leaves the totals as they were: they still include textures
    // that are unloaded here.
    if (TakeSwitch(cleanGC)) AssetCache::UnloadUnused();
}

void TrueTextureMemoryUsed::Calculate() {
    const TextureCensus census = CountTextures();
    textureCount = static_cast<int>(census.textures.size());
    totalTextureMemorySize = census.totalBytes;
    for (const auto& [name, bytes] : census.textures) Log::Info("Texture: {}: Memory: {}", name, Megabytes(bytes));
}

void ProfilingTest::Describe(Type<ProfilingTest>& type) {
    type.Field("textureCount", &ProfilingTest::textureCount);
    type.Field("totalTextureMemorySize", &ProfilingTest::totalTextureMemorySize);
    type.Field("textUI", &ProfilingTest::textUI);
    type.Field("buttonUI", &ProfilingTest::buttonUI);
    type.Field("text", &ProfilingTest::text);
    type.Operation("LogMemory", &ProfilingTest::LogMemory);
}
ENGINE_REGISTER(ProfilingTest);

void ProfilingTest::Start() {
    // The delay lets other objects load their textures first, so that the first report has
    // something to show.
    CallAfter(kFirstReportSeconds, [this] { LogMemory(); });
    ButtonWiring::Add(buttonUI, {this, &ProfilingTest::LogMemory});
}

void ProfilingTest::LogMemory() {
    const TextureCensus census = CountTextures();
    const Heap::Usage heap = Heap::Measure();
    textureCount = static_cast<int>(census.textures.size());
    totalTextureMemorySize = census.totalBytes;

    // Assigned afresh rather than appended to, so repeated clicks do not pile up old reports. The
    // names of the textures follow, each with its own separator.
    text = fmt::format("number of textures: {} || total_{} || unused_{} || ", textureCount,
                       Megabytes(heap.ReservedBytes()), Megabytes(heap.unusedBytes));
    for (const TextureCensus::Entry& texture : census.textures) {
        const std::string piece = texture.name + " || ";
        text += piece;
        Log::Info("{}", piece);
    }
    // The report stays readable in the `text` field when there is no label to show it.
    if (textUI) textUI->SetText(text);
}
