#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/property_block.h"

namespace Engine {

enum class BlendMode : uint8_t { Normal, Additive, Multiply, Screen, Replace };

/// A few lines of GLSL that the engine wraps into a program. docs/engine/drawing.md lists what they can use.
class Shader : public DataAsset {
public:
    static void Describe(Type<Shader>& type);

    /// Equal for shaders that make the same program. The code must not change once this has been asked for.
    size_t CodeHash() const;
    /// Whether what it draws changes with `time`, so that it can never be kept from one frame to the next.
    bool ReadsTime() const;
    /// False once this device has failed to build its program: what uses it is then not drawn.
    bool IsSupported() const { return !m_unsupported; }
    /// Said by the device that could not build it.
    void MarkUnsupported() const { m_unsupported = true; }

    /// What the code reads by name, with the defaults. Drawings that differ only in numbers and colours still batch.
    PropertyBlock properties;
    /// Further pictures that the code samples by name. One that is not set is white.
    std::vector<PropertyId> textures;
    /// Colour properties that replace a sprite's replaceable colours, in order. One with no alpha replaces nothing.
    std::vector<PropertyId> palette;
    /// Statements that change `position` and `uv`.
    std::string vertex;
    /// Statements that change `color`.
    std::string pixel;
    /// Cuts each side of a triangle into this many pieces, so that `vertex` can bend a plain quad.
    int subdivisions = 1;
    /// The property that holds the farthest, in local units, that `vertex` moves a point. Without it a drawing may
    /// move anywhere on the screen, so that nothing drawn over it can be kept from frame to frame.
    std::optional<PropertyId> reach;

private:
    mutable size_t m_codeHash = 0;
    mutable std::optional<bool> m_readsTime;
    mutable bool m_unsupported = false;
};

}  // namespace Engine
