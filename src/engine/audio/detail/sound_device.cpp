#include "engine/audio/detail/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    const int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start({alcOpenDevice(nullptr)}, attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Start({alcLoopbackOpenDeviceSOFT(nullptr)}, attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(Handles handles, const int* attributes) {
    if (!handles.device) return nullptr;
    handles.context = alcCreateContext(handles.device, attributes);
    std::unique_ptr<SoundDevice> device(new SoundDevice(std::make_unique<Handles>(handles)));
    if (!handles.context || !alcMakeContextCurrent(handles.context)) return nullptr;
    alDistanceModel(AL_NONE);
    return device;
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
    if (m_handles->context) alcDestroyContext(m_handles->context);
    alcCloseDevice(m_handles->device);
}

void SoundDevice::Record(std::size_t count, std::vector<float>& recording) {
    recording.resize(recording.size() + 2 * count);
    alcRenderSamplesSOFT(m_handles->device, &recording[recording.size() - 2 * count], static_cast<int>(count));
}

}  // namespace Engine
