#include "engine/video/detail/film_libraries.h"

#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/video/detail/ffmpeg.h"

namespace Engine::FilmLibraries {
namespace {

class Keeper : public Service {
public:
    Keeper() { Subscribe(Phase::Cleanup); }

    void Opened() { ++m_open; }

    void Closed() {
        --m_open;
        m_oneMore = true;
    }

    void Step(Phase) override {
        if (m_open == 0 && !m_oneMore) return;
        if (++m_frames < kFramesBetweenReleases) return;
        m_frames = 0;
        m_oneMore = false;
        Workers::Run([] { Ffmpeg::ReleaseLibraryPages(); });
    }

private:
    int m_open = 0;
    int m_frames = 0;
    /// For what the last films used.
    bool m_oneMore = false;
};

}  // namespace

void Opened() { Service::Get<Keeper>().Opened(); }

void Closed() {
    if (Keeper* keeper = Service::Find<Keeper>()) keeper->Closed();
}

}  // namespace Engine::FilmLibraries
