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
    /// The same on a worker, for a clip read ahead of its use: its first play then costs its frame nothing.
    static Task<> LoadDataAhead(AssetRef<AudioClip> clip);
    /// Frees that memory once the sources playing it have ended. The clip can still be played.
    void UnloadData();
    bool IsDataLoaded() const { return m_decoded != nullptr; }

    /// For the mixer. Null, and logged, when the data is damaged.
    std::unique_ptr<SampleReader> Open();

    struct Decoded {
        std::vector<std::int16_t> samples;
        int channels = 1;
        int rate = 0;
    };

private:
    float m_length = 0;
    PackedBytes m_encoded;
    std::function<std::unique_ptr<SampleReader>()> m_open;
    std::shared_ptr<const Decoded> m_decoded;
};

}  // namespace Engine
