#include "engine/render/shader.h"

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
    type.Check([](const Shader& self, Checker& checker) {
        if (self.textures.size() > kShaderTextures) {
            checker.Fail(fmt::format("a shader has at most {} textures", kShaderTextures));
        }
    });
}
ENGINE_REGISTER(Shader);

size_t Shader::CodeHash() const {
    if (m_codeHash == 0) m_codeHash = std::hash<std::string>()(ComposeProgram({.shader = this}, {}).fragment);
    return m_codeHash;
}

}  // namespace Engine
