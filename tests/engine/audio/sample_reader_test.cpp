#include "engine/audio/detail/sample_reader.h"

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/storage/files.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class SampleReaderTest : public EngineTest {
protected:
    /// A short tone, as the packer encodes sounds.
    std::string EncodedTone() {
        constexpr int kRate = 22050;
        constexpr float kHertz = 440;
        const std::filesystem::path file = options.dataFolder / "tone.ogg";
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* writer = sf_open(file.c_str(), SFM_WRITE, &info);
        std::vector<float> samples(kRate / 4);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * kHertz * float(i) / kRate);
        sf_write_float(writer, samples.data(), std::ssize(samples));
        sf_close(writer);
        return ReadFile(file).value();
    }

    static std::unique_ptr<SampleReader> Open(std::string bytes) {
        const auto owner = std::make_shared<const std::string>(std::move(bytes));
        return SampleReader::OfEncoded({*owner, owner}, "rabbit_voice");
    }
};

// The decoder keeps what it had read of the headers when they stop short, past any way of ours to free it; the
// sanitizers' run must still end clean, with only the sound's own error.
TEST_F(SampleReaderTest, ASoundCutShortInItsHeadersIsRefusedWithItsError) {
    const std::string tone = EncodedTone();
    const std::unique_ptr<SampleReader> whole = Open(tone);
    ASSERT_TRUE(whole);
    std::vector<int16_t> samples(256);
    EXPECT_EQ(whole->Read(samples), samples.size());
    for (const size_t cut : {size_t(0), size_t(60), size_t(200), size_t(400)}) {
        EXPECT_FALSE(Open(tone.substr(0, cut))) << cut;
        ExpectErrors({"The sound rabbit_voice cannot be decoded"});
    }
}

}  // namespace
