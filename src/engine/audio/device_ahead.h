#pragma once

namespace Engine {

/// Opens the default device on a thread of its own, for the first `SoundDevice::OpenDefault` to take: the splash's
/// jingle starts in the first frame, which then need not wait for the device (some 10 ms). A device that nothing took
/// is closed with this.
class SoundDeviceAhead {
public:
    /// Opens the sound library here, so that what it brings is loaded before whatever the caller notes as coming in
    /// later (the graphics driver's libraries).
    SoundDeviceAhead();
    ~SoundDeviceAhead();
    SoundDeviceAhead(const SoundDeviceAhead&) = delete;
    SoundDeviceAhead& operator=(const SoundDeviceAhead&) = delete;

    /// Begins opening the device. Not while the display opens, which sets the process's locale for a moment.
    void Begin();
};

}  // namespace Engine
