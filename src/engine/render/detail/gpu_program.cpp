/*
 * Builds an OpenGL program from composed vertex and fragment sources, then sets its uniforms for
 * each draw. The constructor compiles, links and fixes the sampler units once; any failure leaves
 * text in `m_errors`, which callers check before `Use`.
 */
#include "engine/render/detail/gpu_program.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/program_source.h"

namespace Engine {
namespace {

// Never empty, since an empty `m_errors` means success: a blank log gives the fallback text.
// Longer logs are cut to 2047 characters.
std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog)* read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text[0] ? text.data() : "the driver gave no reason";
}

}  // namespace

GpuProgram::GpuProgram(const ProgramChoice& choice, ProgramExtras extras) : m_program(glCreateProgram()) {
    const ProgramSource source = ComposeProgram(choice, extras);
    Compile(GL_VERTEX_SHADER, source.vertex);
    // Compiled even if the vertex stage failed, so that the errors of both are gathered.
    Compile(GL_FRAGMENT_SHADER, source.fragment);
    if (m_errors.empty()) Link();
    if (!m_errors.empty()) return;

    AssignUnits(choice.shader);
    m_timeLocation = glGetUniformLocation(m_program, "time");
    m_maskMappingLocation = glGetUniformLocation(m_program, "uMaskMapping");
}

GpuProgram::~GpuProgram() { glDeleteProgram(m_program); }

void GpuProgram::Use(float time, const Vec4& maskMapping) const {
    glUseProgram(m_program);
    // The location is -1 where the linked program has no such active uniform.
    if (m_timeLocation >= 0) glUniform1f(m_timeLocation, time);
    if (m_maskMappingLocation >= 0) glUniform4fv(m_maskMappingLocation, 1, &maskMapping.x);
}

void GpuProgram::Compile(unsigned stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) m_errors += InfoLog(shader, glGetShaderInfoLog);
    glAttachShader(m_program, shader);
    // Only marks it for deletion: attached, it lives as long as the program.
    glDeleteShader(shader);
}

void GpuProgram::Link() {
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) m_errors = InfoLog(m_program, glGetProgramInfoLog);
}

void GpuProgram::AssignUnits(const Shader* shader) const {
    const auto assign = [&](const std::string& sampler, int unit) {
        glUniform1i(glGetUniformLocation(m_program, sampler.c_str()), unit);
    };
    // `glUniform1i` writes to the program in use; the units then stay with it.
    glUseProgram(m_program);
    for (int i = 0; i < kPicturesPerBatch; ++i) assign(fmt::format("uPicture{}", i), kFirstPictureUnit + i);
    assign("uMask", kMaskUnit);
    assign("uRecords", kRecordUnit);
    if (!shader) return;
    int unit = kFirstShaderTextureUnit;
    // Units follow the order of `textures`: the first gets `kPicturesPerBatch` + 2, after the
    // pictures, mask and records.
    for (const PropertyId id : shader->textures) assign(id.Name(), unit++);
}

}  // namespace Engine
