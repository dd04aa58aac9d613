#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pack::Sound {

/// The oscillators come first, up to `Hiss`.
enum class Source { Sine, Triangle, Square, Saw, Bell, Noise, Hiss, Voice, Notes, Drum, Sox, Like, Layers };

/// How the loudness moves from start to end.
enum class Shape { Pluck, Fade, Hold, Swell, Rise };

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// A sound, or a layer of one, as its YAML says. docs/engine/sound.md explains the keys, which are named as these
/// fields are. Times are in seconds and pitches in semitones; 0 stands for "not given".
struct Recipe {
    Source source = Source::Layers;
    std::vector<float> hertz;                          ///< the points that a tone or a noise glides through
    std::string text;                                  ///< syllables, ABC, a drum's name or SoX effects
    std::vector<std::shared_ptr<const Recipe>> parts;  ///< the layers, or the one sound that this is like

    std::string on = "marimba";
    float tempo = 200;
    std::string who = "child";
    float length = 0;
    std::optional<Shape> shape;
    Wobble vibrato;

    float pitch = 0;
    float speed = 1;
    bool reverse = false;
    Wobble tremolo;
    float muffle = 0;
    float room = 0;
    std::string fx;

    int repeat = 0;
    float every = 0;
    float step = 0;
    float scatter = 0;
    float decay = 1;

    float at = 0;
    float volume = 1;
    float loop = 0;  ///< only on a recipe of layers

    /// Whether the source is a tone or a noise.
    bool IsOscillator() const { return !hertz.empty(); }
};

}  // namespace Pack::Sound
