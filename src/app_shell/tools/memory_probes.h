#pragma once

#include <cstdint>
#include <string>

#include "engine/text/text.h"
#include "engine/ui/button.h"

/// For developers: totals the loaded textures, and frees what is not needed. All set switches act in the same frame.
class TrueTextureMemoryUsed : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TrueTextureMemoryUsed>& type);

    bool calculate = false;       ///< logs every texture, and fills in the totals
    bool collectGC = false;       ///< gives freed memory back to the system
    bool cleanResources = false;  ///< unloads unused assets, ahead of `calculate`
    bool cleanGC = false;         ///< the same, after it
    int textureCount = 0;
    std::int64_t totalTextureMemorySize = 0;  ///< bytes, without mipmaps

private:
    void Update() override;
    void Calculate();
};

/// For developers: shows the heap's size and the loaded textures, soon after it starts and at each click.
class ProfilingTest : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ProfilingTest>& type);

    void LogMemory();

    int textureCount = 0;
    std::int64_t totalTextureMemorySize = 0;  ///< bytes, without mipmaps
    Engine::Ref<Engine::Text> textUI;
    Engine::Ref<Engine::Button> buttonUI;
    std::string text;

private:
    void Start() override;
};
