#pragma once

#include <cstddef>
#include <string>

#include "engine/render/pixels.h"

namespace Engine {

/// Pixels held compressed while they wait in memory for a drawing that may be long in coming. Art is mostly flat colour
/// and clear space, which the fastest compression takes to a small share of its pixels, and which comes back in well
/// under a millisecond for a picture held small. Safe to use on a worker.
class PackedPixels {
public:
    PackedPixels() = default;
    explicit PackedPixels(const Pixels& pixels);

    bool Empty() const { return m_bytes.empty(); }
    /// What it holds in memory.
    size_t Bytes() const { return m_bytes.size(); }
    /// The pixels it was made from; empty if it is.
    Pixels Unpacked() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_bytes;
};

}  // namespace Engine
