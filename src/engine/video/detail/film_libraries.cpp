#include "engine/video/detail/film_libraries.h"

#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/video/detail/ffmpeg.h"

namespace Engine::FilmLibraries {
namespace {

class Keeper : public Service {
public:
    Keeper() { Subscribe(Phase::Cleanup); }

    void Opened() {
        ++m_open;
        m_released = false;
    }

    void Closed() {
        --m_open;
        m_idleFrames = 0;
    }

    void Step(Phase) override {
        if (m_open > 0 || m_released || ++m_idleFrames < kIdleFrames) return;
        m_released = true;
        Workers::Run([] { Ffmpeg::ReleaseLibraryPages(); });
    }

private:
    int m_open = 0;
    int m_idleFrames = 0;
    bool m_released = false;
};

}  // namespace

void Opened() { Service::Get<Keeper>().Opened(); }
void Closed() {
    if (Keeper* keeper = Service::Find<Keeper>()) keeper->Closed();
}

}  // namespace Engine::FilmLibraries
