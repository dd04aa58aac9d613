/*
 * Describes a shader's fields and checks them, and answers two questions about its code. Each
 * answer is worked out at the first call and then kept, so a later change to the code goes
 * unnoticed.
 */
#include "engine/render/shader.h"

#include <regex>

#include "engine/render/detail/frame_batches.h"
#include "engine/render/detail/program_source.h"

namespace Engine {

void Shader::Describe(Type<Shader>& type) {
    type.Field("properties", &Shader::properties);
    type.Field("textures", &Shader::textures);
    type.Field("palette", &Shader::palette);
    type.Field("vertex", &Shader::vertex);
    type.Field("pixel", &Shader::pixel);
    type.Field("subdivisions", &Shader::subdivisions);
    type.Field("reach", &Shader::reach);
    type.Check([](const Shader& self, Checker& checker) {
        if (self.textures.size() > kShaderTextures) {
            checker.Fail(fmt::format("a shader has at most {} textures", kShaderTextures));
        }
        if (self.reach && !self.properties.HasProperty(*self.reach)) {
            checker.Fail(fmt::format("its reach, {}, is not among its properties", self.reach->Name()));
        }
    });
}
ENGINE_REGISTER(Shader);

bool Shader::ReadsTime() const {
    if (!m_readsTime) {
        // Matches the whole word only: `time * 2.0` counts, `lifetime` does not. A mention in a
        // GLSL comment counts too, which merely costs some reuse between frames.
        static const std::regex kTime(R"(\btime\b)");
        m_readsTime = std::regex_search(vertex, kTime) || std::regex_search(pixel, kTime);
    }
    return *m_readsTime;
}

size_t Shader::CodeHash() const {
    // Zero means not yet worked out. Code that really hashed to zero would be composed again at
    // each call, with the same result.
    if (m_codeHash == 0) m_codeHash = std::hash<std::string>()(ComposeProgram({.shader = this}, {}).fragment);
    return m_codeHash;
}

}  // namespace Engine
