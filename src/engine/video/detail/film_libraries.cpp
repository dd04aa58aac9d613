#include "engine/video/detail/film_libraries.h"

#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "engine/device/heap.h"
#include "engine/video/detail/ffmpeg.h"

namespace Engine::FilmLibraries {
namespace {

class Keeper : public Service {
public:
    Keeper() { Subscribe(Phase::Cleanup); }

    void Opened() {
        ++m_open;
        m_framesClosed = 0;
    }

    void Closed() { --m_open; }

    void Step(Phase) override {
        // The first film's first segment loads them, on a worker.
        if (!m_held && m_open > 0) m_held = Ffmpeg::IfLoaded();
        if (!m_held) return;
        if (m_open > 0) {
            if (++m_frames % kFramesBetweenReleases == 0) Workers::Run([held = m_held] { held->ReleasePages(); });
            return;
        }
        if (++m_framesClosed < kFramesLoadedAfterTheLast) return;
        // Unloading takes milliseconds: a worker's, not a frame's. What a worker still decodes for a closed film holds
        // them until it is done. What the films freed (their packets, pictures and decoders, and what the libraries
        // kept) lies in the free lists of the threads that made it, often less than the heap's own trims wait for.
        Workers::Run([held = std::move(m_held)]() mutable {
            held.reset();
            Heap::Trim();
        });
        m_framesClosed = 0;
    }

private:
    int m_open = 0;
    int m_frames = 0;
    int m_framesClosed = 0;
    std::shared_ptr<const Ffmpeg> m_held;
};

}  // namespace

void Opened() { Service::Get<Keeper>().Opened(); }

void Closed() {
    if (Keeper* keeper = Service::Find<Keeper>()) keeper->Closed();
}

}  // namespace Engine::FilmLibraries
