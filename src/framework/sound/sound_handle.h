#pragma once

#include <memory>
#include <type_traits>

class SMSound;
class SMLoopSound;

/// Shares a sound with the manager, and may be kept after the sound has ended. An empty one tests false and takes every
/// call as a refused sound would, so `sound.Play()->SetPitch(2)` is always safe.
template <class Sound>
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(std::nullptr_t) {}
    explicit SoundHandle(std::shared_ptr<Sound> sound) : m_sound(std::move(sound)) {}
    template <class Derived>
        requires std::is_convertible_v<Derived*, Sound*>
    SoundHandle(const SoundHandle<Derived>& other) : m_sound(other.m_sound) {}

    explicit operator bool() const { return m_sound != nullptr; }
    std::shared_ptr<Sound> operator->() const { return m_sound ? m_sound : std::make_shared<Sound>(); }
    bool operator==(const SoundHandle&) const = default;

private:
    template <class Other>
    friend class SoundHandle;

    std::shared_ptr<Sound> m_sound;
};

using SoundRef = SoundHandle<SMSound>;
using LoopSoundRef = SoundHandle<SMLoopSound>;

/// A sound that is waiting for its moment. It plays whether or not this is kept; `co_await` it to get the handle.
class DelayedSound {
public:
    bool IsDone() const { return m_state->done; }
    /// Empty until done.
    SoundRef Result() const { return m_state->sound; }

    const DelayedSound& Complete(SoundRef sound) const {
        *m_state = {true, std::move(sound)};
        return *this;
    }

private:
    struct State {
        bool done = false;
        SoundRef sound;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
