/*
 * Gives a test a runtime of its own and lets the errors it logs decide the outcome. The
 * constructor fills in the folders that the options leave empty and then starts the runtime
 * through Restart. Errors gather in m_errors from the log capture until TakeErrors or ExpectErrors
 * empties the list, and the destructor fails the test on whatever is left.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/tree_reader.h"
#include "pack/yaml.h"

using namespace Engine;

// m_errors is declared before m_capture, so the list exists before the capture can write to it and
// outlives it.
EngineTest::EngineTest(RuntimeOptions givenOptions)
    : options(std::move(givenOptions)), m_capture([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Error) m_errors.emplace_back(text);
      }) {
    // mkdtemp writes the folder's final name over the X's, so it needs a buffer that may be
    // changed.
    std::string pattern = std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX";
    m_temporaryFolder = mkdtemp(pattern.data());
    if (options.dataFolder.empty()) options.dataFolder = m_temporaryFolder;
    if (options.contentFolder.empty()) {
        // The content lies beside the executable's own folder: a test at /b/tests/t reads
        // /b/content.
        options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    }
    Restart();
}

EngineTest::~EngineTest() {
    // Goes first so that errors logged while it shuts down still reach the check below. Left to
    // member order it would outlive both m_capture and m_errors.
    runtime.reset();
    EXPECT_EQ(TakeErrors(), "") << "unexpected errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(m_temporaryFolder, ignored);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime->Settle();
        runtime->Step();
    }
}

void EngineTest::Restart() {
    runtime.reset();
    runtime.emplace(options);
    Scenes::Open("Test");
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    const AssetRef<Template> original = MakeTemplate(yaml);
    const Ref<SceneObject> object = Instantiate(original);
    if (object) object->SetName(original->Name());
    return object;
}

AssetRef<Template> EngineTest::MakeTemplate(const std::string& yaml) {
    ReadContext context;
    return MakeAsset<Template>(ReadTree(Yaml(yaml), context));
}

std::string EngineTest::TakeErrors() {
    std::string all;
    // The exchange empties the list, so an error is given out once. With none logged the result is
    // an empty string.
    for (const std::string& error : std::exchange(m_errors, {})) all.append(error).append("\n");
    return all;
}

void EngineTest::ExpectErrors(std::initializer_list<ExpectedError> expected) {
    const std::vector<std::string> errors = std::exchange(m_errors, {});
    const auto holds = [](std::string_view error, std::string_view text) { return error.find(text) != error.npos; };
    for (const std::string& error : errors) {
        EXPECT_TRUE(std::ranges::any_of(expected, [&](const ExpectedError& each) { return holds(error, each.text); }))
            << "unexpected error: " << error;
    }
    std::string logged;
    for (const std::string& error : errors) logged.append("\n    ").append(error);
    for (const ExpectedError& each : expected) {
        // Each text is counted by itself, so an error that holds two of the texts counts for both.
        // Two logged errors with "no clip 9" against a count of one give 2 and fail.
        const auto held =
            std::ranges::count_if(errors, [&](const std::string& error) { return holds(error, each.text); });
        EXPECT_EQ(held, each.count) << "errors that hold \"" << each.text << "\", among those logged:" << logged;
    }
}

Value EngineTest::Yaml(const std::string& text) { return Pack::ParseYaml(text, "test"); }
