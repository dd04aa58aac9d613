#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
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

    /// A text that names as many logged errors as are expected to hold it: one, unless a count is given.
    struct ExpectedError {
        template <class Text>
            requires std::convertible_to<const Text&, std::string_view>
        ExpectedError(const Text& text, int count = 1) : text(text), count(count) {}

        std::string_view text;  ///< a temporary string given for it lasts to the end of the call's line
        int count;
    };

    /// The errors logged since the last call, one a line.
    std::string TakeErrors();
    /// Takes the errors logged since the last call. The test fails on any of them that holds none of these texts, and
    /// on a text that is held by more or fewer of them than it expects: one failure that logs an error twice is caught.
    ///
    ///     ExpectErrors({"no clip 9", {"missing reference", 2}});
    void ExpectErrors(std::initializer_list<ExpectedError> expected);

    Engine::RuntimeOptions options;  ///< used by the next `Restart`
    std::optional<Engine::Runtime> runtime;

private:
    std::filesystem::path m_temporaryFolder;
    std::vector<std::string> m_errors;
    Engine::Log::Capture m_capture;
};
