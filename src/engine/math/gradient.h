#pragma once

#include <vector>

#include "engine/core/codec.h"
#include "engine/math/color.h"

namespace Engine {

/// A colour that changes from time 0 to time 1. Without stops it is white everywhere.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;

        friend bool operator==(const Stop&, const Stop&) = default;
    };

    Gradient() = default;
    explicit Gradient(const std::vector<Stop>& stops);
    Gradient(Color start, Color end);

    /// Holds the first and the last colour beyond their stops.
    Color Evaluate(float time) const;

    /// In order of time.
    const std::vector<Stop>& Stops() const { return m_stops; }
    bool IsEmpty() const { return m_stops.empty(); }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<Stop> m_stops;
};

/// In data: one colour, colours spread evenly (`["#ffd23f", "#ff6b6b00"]`), or `[time, colour]` pairs.
ENGINE_DECLARE_CODEC(Gradient);

}  // namespace Engine
