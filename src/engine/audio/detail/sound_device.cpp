/*
 * Opens, closes and records from the OpenAL device, either at once or ahead on another thread. The
 * opening ahead leaves its result in a future shared by the process, which `OpenDefault` or the
 * end of `SoundDeviceAhead` takes, whichever comes first. Both ways of opening meet in `Start`,
 * which makes the context current. That setting belongs to the process, not the thread, so a
 * device opened ahead works for the thread that takes it.
 */
#include "engine/audio/detail/sound_device.h"

#include <pthread.h>

#include <future>
#include <mutex>
#include <optional>

#include "engine/audio/detail/sound_library.h"
#include "engine/audio/device_ahead.h"

namespace Engine {
namespace {

/// A device is made only once the library has opened.
const SoundLibrary& Al() { return SoundLibrary::Opened(); }

struct Ahead {
    std::mutex mutex;
    std::future<std::unique_ptr<SoundDevice>> opening;
};

Ahead& TheAhead() {
    static Ahead ahead;
    return ahead;
}

/// What the opening ahead gave, once it has: null where the machine has no device. Nothing if none was begun, or it
/// has been taken.
std::optional<std::unique_ptr<SoundDevice>> TakeAhead() {
    Ahead& ahead = TheAhead();
    const std::lock_guard lock(ahead.mutex);
    if (!ahead.opening.valid()) return std::nullopt;
    // `get` waits for an opening still under way and leaves the future invalid, so a second taker
    // finds nothing.
    return ahead.opening.get();
}

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    std::optional<std::unique_ptr<SoundDevice>> ahead = TakeAhead();
    // A null device from the opening ahead is also an answer: it is returned, and no second
    // attempt is made.
    return ahead ? std::move(*ahead) : OpenDefaultNow();
}

std::unique_ptr<SoundDevice> SoundDevice::OpenDefaultNow() {
    // Must come before `Al()`, which dereferences the library unchecked.
    if (!SoundLibrary::Get()) return nullptr;
    // Pairs of name and value, ended by a 0.
    const int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start({Al().alcOpenDevice(nullptr)}, attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    // Stereo floats, to match the two floats a frame that `Record` makes room for.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    if (!SoundLibrary::Get()) return nullptr;
    return Start({Al().alcLoopbackOpenDeviceSOFT(nullptr)}, attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(Handles handles, const int* attributes) {
    if (!handles.device) return nullptr;
    handles.context = Al().alcCreateContext(handles.device, attributes);
    // Owned before the context is checked, so that a failure below still closes the device through
    // the destructor.
    std::unique_ptr<SoundDevice> device(new SoundDevice(std::make_unique<Handles>(handles)));
    if (!handles.context || !Al().alcMakeContextCurrent(handles.context)) return nullptr;
    // Applies to the current context, so it has to follow the line that sets it. Without a
    // distance model, a source's position pans it but does not make it quieter.
    Al().alDistanceModel(AL_NONE);
    return device;
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    // The order matters: a context should not be current when it is destroyed, and a device closes
    // only once its contexts are gone.
    Al().alcMakeContextCurrent(nullptr);
    if (m_handles->context) Al().alcDestroyContext(m_handles->context);
    Al().alcCloseDevice(m_handles->device);
}

void SoundDevice::Record(std::size_t count, std::vector<float>& recording) {
    // With 1000 floats present and a `count` of 512, the vector grows to 2024 and the device
    // writes from index 1000.
    recording.resize(recording.size() + 2 * count);
    Al().alcRenderSamplesSOFT(m_handles->device, &recording[recording.size() - 2 * count], static_cast<int>(count));
}

SoundDeviceAhead::SoundDeviceAhead() { SoundLibrary::Get(); }

void SoundDeviceAhead::Begin() {
    Ahead& ahead = TheAhead();
    const std::lock_guard lock(ahead.mutex);
    // The explicit policy starts a thread now; the default one could put the work off until `get`.
    ahead.opening = std::async(std::launch::async, [] {
        pthread_setname_np(pthread_self(), "sound ahead");
        // Not `OpenDefault`, which would take this very future and wait for itself.
        return SoundDevice::OpenDefaultNow();
    });
}

SoundDeviceAhead::~SoundDeviceAhead() { TakeAhead(); }

}  // namespace Engine
