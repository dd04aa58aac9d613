#pragma once

#include "engine/core/object.h"

namespace Engine {

namespace Detail {

template <class T>
inline T* g_state = nullptr;

void AtRuntimeEnd(void (*end)());

}  // namespace Detail

/// The one `T` of this runtime, made on first use. What would be static in the game goes here, so that every test
/// gets a fresh app. States end in the reverse of the order in which they were made, after the scenes and assets.
template <class T>
T& State() {
    if (!Detail::g_state<T>) [[unlikely]] {
        Detail::g_state<T> = new T();
        Detail::AtRuntimeEnd([] {
            delete Detail::g_state<T>;
            Detail::g_state<T> = nullptr;
        });
    }
    return *Detail::g_state<T>;
}

/// The steps of a frame, in their order.
enum class Phase {
    Deliver,  ///< results of background work
    Input,    ///< this frame's touches and keys
    Pointer,  ///< the UI's pointer events
    Gestures,
    FixedUpdate,  ///< pending starts first. This and the next two are skipped at time scale 0.
    Physics,      ///< one step, then its contacts
    AfterPhysics,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Camera,
    Effects,  ///< particles, trails
    Layout,
    Draw,  ///< runs in every frame; `Runtime::IsDrawing` tells whether pixels are wanted
    Audio,
    EndOfFrame,
    Destroy,
    Cleanup,
};

/// The per-runtime state of an engine facility, which takes part in the frame.
class Service : public Object {
public:
    template <class T>
    static T& Get() {
        return State<T>();
    }
    /// Null when nothing has needed it yet, or the runtime has ended it.
    template <class T>
    static T* Find() {
        return Detail::g_state<T>;
    }

    ~Service() override;

    virtual void Step(Phase) {}
    /// See `Runtime::Settle`.
    virtual void Settle() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The runtime is ending: the scenes are gone, the assets and the other services are still there.
    virtual void Shutdown() {}

protected:
    Service();

    /// Within a phase, lower orders step first, then the earlier subscribers.
    void Subscribe(Phase phase, int order = 0);

private:
    friend class Runtime;

    /// Ahead of every `Shutdown`, while the whole engine still works.
    virtual void BeginShutdown() {}
};

}  // namespace Engine
