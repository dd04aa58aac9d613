#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// An open OpenAL device whose context is the current one.
class SoundDevice {
public:
    /// The one opened ahead, once it is open, if one is; otherwise one opened now. Null when the machine has none.
    static std::unique_ptr<SoundDevice> OpenDefault();
    /// A device that is heard only through `Record`.
    static std::unique_ptr<SoundDevice> OpenLoopback(int rate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Mixes the next `count` samples of both channels of a loopback device onto the end of `recording`.
    void Record(std::size_t count, std::vector<float>& recording);

private:
    struct Handles;

    friend class SoundDeviceAhead;

    static std::unique_ptr<SoundDevice> OpenDefaultNow();
    static std::unique_ptr<SoundDevice> Start(Handles handles, const int* attributes);
    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_handles;
};

}  // namespace Engine
