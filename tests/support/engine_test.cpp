#include "support/engine_test.h"

#include <cstdlib>

#include "engine/scene/tree_reader.h"
#include "pack/yaml.h"

using namespace Engine;

EngineTest::EngineTest(RuntimeOptions givenOptions)
    : options(std::move(givenOptions)), m_capture([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Error) m_errors.append(text).append("\n");
      }) {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX";
    m_temporaryFolder = mkdtemp(pattern.data());
    if (options.dataFolder.empty()) options.dataFolder = m_temporaryFolder;
    if (options.contentFolder.empty()) {
        options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    }
    Restart();
}

EngineTest::~EngineTest() {
    runtime.reset();
    EXPECT_EQ(m_errors, "") << "unexpected errors were logged";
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

Value EngineTest::Yaml(const std::string& text) { return Pack::ParseYaml(text, "test"); }
