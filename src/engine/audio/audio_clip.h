#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/core/routine.h"

namespace Engine {

class SampleReader;

/// A sound or a tune. Its name has no folders: that of "SFX/UI/Back" is "Back".
class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "sound";

    /// A clip of samples made in code: one channel, in -1..1.
    static AssetRef<AudioClip> FromSamples(std::string name, const std::vector<float>& samples, int rate);
    /// A clip without an end, whose samples come from a new reader each time that it is played.
    static AssetRef<AudioClip> FromReaders(std::string name, std::function<std::unique_ptr<SampleReader>()> open);
    static void Fill(AudioClip& clip, PackedAsset& packed, ReadContext& context);

    /// Seconds.
    float Length() const { return m_length; }
    /// A long clip is decoded while it plays, never whole.
    bool IsStreamed() const;

    /// Decodes a short clip ahead of its first play, which would otherwise do so.
    void LoadData();
    /// For a clip read ahead of its use, on a worker: its start, or all of it if it is that short. Its first play
    /// then decodes nothing in its frame, and the rest as it plays, while a worker decodes the whole for the plays
    /// after it.
    static Task<> LoadDataAhead(AssetRef<AudioClip> clip);
    /// Frees that memory once the sources playing it have ended. The clip can still be played.
    void UnloadData();
    /// Whether a play can start without decoding in its frame.
    bool IsDataLoaded() const { return m_decoded != nullptr || m_start != nullptr; }
    /// How much of it is held decoded.
    float DecodedSeconds() const;

    /// For the mixer. Null, and logged, when the data is damaged.
    std::unique_ptr<SampleReader> Open();

    struct Decoded {
        std::vector<std::int16_t> samples;
        int channels = 1;
        int rate = 0;
    };

private:
    /// Has a worker decode it whole, to be held in place of its start.
    void DecodeWholeBehind();

    float m_length = 0;
    PackedBytes m_encoded;
    std::function<std::unique_ptr<SampleReader>()> m_open;
    std::shared_ptr<const Decoded> m_decoded;
    std::shared_ptr<const Decoded> m_start;  ///< decoded ahead, while the whole is not
    bool m_decodingWhole = false;
    /// The whole as it comes, for the plays begun with its start; empty until then.
    std::shared_ptr<std::shared_ptr<const Decoded>> m_wholeComing;
};

}  // namespace Engine
