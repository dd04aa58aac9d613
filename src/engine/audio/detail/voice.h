#pragma once

#include <array>
#include <memory>

#include "engine/audio/detail/sample_reader.h"

namespace Engine {

/// One clip sounding on the device. It keeps a queue of short buffers filled, so a loop has no gap and a tune is never
/// decoded whole.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 (left) to 1
        bool loop = false;
        bool paused = false;
    };

    explicit Voice(std::unique_ptr<SampleReader> reader);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Once a frame.
    void Update(const Controls& controls);
    /// The device glides to the new gain, which a sudden stop would not: do this a moment before letting it go.
    void Silence();
    void Pause();

private:
    static constexpr int kBufferCount = 12;

    void Refill(bool loop);
    bool Queue(unsigned buffer, bool loop);

    std::unique_ptr<SampleReader> m_reader;
    unsigned m_source = 0;
    std::array<unsigned, kBufferCount> m_buffers{};  ///< a ring: `m_queued` of them from `m_oldest` on are in the queue
    int m_oldest = 0;
    int m_queued = 0;
};

}  // namespace Engine
