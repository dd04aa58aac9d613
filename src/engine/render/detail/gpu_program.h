#pragma once

#include <string>

#include "engine/render/detail/frame_batches.h"

namespace Engine {

/// The texture units that every program reads.
inline constexpr int kFirstPictureUnit = 0;
inline constexpr int kMaskUnit = kFirstPictureUnit + kPicturesPerBatch;
inline constexpr int kRecordUnit = kMaskUnit + 1;
inline constexpr int kFirstShaderTextureUnit = kRecordUnit + 1;

/// A compiled OpenGL program.
class GpuProgram {
public:
    GpuProgram(const ProgramChoice& choice, ProgramExtras extras);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    /// The compiler's complaints; empty if the program can be used.
    const std::string& Errors() const { return m_errors; }
    /// `maskMapping` scales (x, y) and shifts (z, w) window pixels into the mask layer's 0..1.
    void Use(float time, const Vec4& maskMapping) const;

private:
    void Compile(unsigned stage, const std::string& source);
    void Link();
    void AssignUnits(const Shader* shader) const;

    unsigned m_program = 0;
    int m_timeLocation = -1;
    int m_maskMappingLocation = -1;
    std::string m_errors;
};

}  // namespace Engine
