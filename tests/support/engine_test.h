#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

/// A fresh engine with an empty scene and an empty data folder. The test fails on any error that it does not take.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Engine::RuntimeOptions options = {});
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * Engine::Time::kFramesPerSecond))); }
    /// A new runtime on the same data folder.
    void Restart();

    /// Reads one object in the form of scene data, and puts a clone of it, under the same name, into the scene.
    Engine::Ref<Engine::SceneObject> Spawn(const std::string& yaml);
    static Engine::AssetRef<Engine::Template> MakeTemplate(const std::string& yaml);
    static Engine::Value Yaml(const std::string& text);

    template <class T>
    Engine::Ref<T> Add(const std::string& name = "Object", Engine::Ref<Engine::Transform> parent = {}) {
        return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
    }

    /// The errors logged since the last call, one a line.
    std::string TakeErrors();
    /// Takes the errors logged since the last call. The test fails on any of them that holds none of these texts, and
    /// on a text that none of them holds: it allows only what it expects.
    void ExpectErrors(std::initializer_list<std::string_view> texts);

    Engine::RuntimeOptions options;  ///< used by the next `Restart`
    std::optional<Engine::Runtime> runtime;

private:
    std::filesystem::path m_temporaryFolder;
    std::vector<std::string> m_errors;
    Engine::Log::Capture m_capture;
};
