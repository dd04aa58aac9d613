#pragma once

#include <cstdint>
#include <string>

#include "framework/modular/game_event_parameterizable.h"

namespace QY::Modular {

/// 128 bits that tell one raiser of sound events from another.
struct Identifier {
    static void Describe(Engine::Type<Identifier>& type);

    /// One that this run has not given before, and never the default.
    static Identifier New();

    auto operator<=>(const Identifier&) const = default;

    std::int64_t high = 0;
    std::int64_t low = 0;
};

using PlayLoopSoundEvent = Engine::Event<std::string, float, bool>;
using PlaySoundEvent = Engine::Event<Identifier, std::string, bool, bool>;

// Each hands the values of a raise on to `Response`. They must have exactly its types: a `std::string`, not a literal.

class PlayLoopSoundEventListener : public GameEventParameterizableListener {
public:
    static void Describe(Engine::Type<PlayLoopSoundEventListener>& type);

    void OnEventRaised(const std::vector<std::any>& list) override;

    PlayLoopSoundEvent Response;
};

class PlaySoundEventPeekwoodListener : public GameEventParameterizableListener {
public:
    static void Describe(Engine::Type<PlaySoundEventPeekwoodListener>& type);

    void OnEventRaised(const std::vector<std::any>& list) override;

    PlaySoundEvent Response;
};

}  // namespace QY::Modular
