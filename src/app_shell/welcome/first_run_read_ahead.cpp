/*
 * Reads the templates of the two first-run screens before they open and holds references to them
 * until the screens have had their chance. Start does nothing once both stored flags are set;
 * otherwise it runs one coroutine, ReadBoth, which waits for the first scene's preload, reads the
 * questions, then the tour, and lets go of them in that order. ReadAhead needs no instance, so
 * other code can await the same reading.
 */
#include "app_shell/welcome/first_run_read_ahead.h"

#include "app_shell/ui/ui_manager.h"
#include "app_shell/widgets/localized/localized_texts.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/content_index.h"
#include "engine/core/frame_share.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/glyphs_ahead.h"
#include "engine/text/label.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/core/game_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;
using namespace QY;

namespace {

bool Answered() { return StoredSettings::GetInt(UserData::kAnswered) != 0; }
bool TourShown() { return StoredSettings::GetInt(Constants::StoredSettingsKeys::kOnBoardingShown) != 0; }

/// The tour's pages put their keys in among the tags of their texts.
std::string TextOf(const Label& label, const SceneObject& owner) {
    if (owner.GetComponent<LocalizedRichTextVB>()) return LocalizedRichTextVB::process(label.GetText());
    return TextOnWaking(label, owner);
}

}  // namespace

Task<AssetRef<Asset>> FirstRunReadAhead::ReadAhead(std::string path) {
    SharedEntry entry = AssetReader::Choose(ContentIndex::Get().Resolve(path), TypeOf<Template>());
    // A path that resolves to no entry gives null, which the callers keep as an empty reference.
    if (!entry) co_return nullptr;
    AssetRef<Asset> read = co_await AssetReader::LoadTemplateOverFrames(std::move(entry));
    // An asset of another type is still returned, only without glyphs.
    if (const AssetRef<Template> screen = read.As<Template>()) co_await RasteriseGlyphsAhead(&screen->Root(), TextOf);
    co_return read;
}

void FirstRunReadAhead::Start() {
    if (Answered() && TourShown()) return;
    // Subscribed before the reading starts: a scene that loads during the awaits is remembered in
    // the flag until ReadBoth asks for it.
    ScenesManager::OnSceneLoaded().Add(this, [this](const std::string&) { m_firstSceneLoaded = true; });
    StartTask(ReadBoth());
}

Task<> FirstRunReadAhead::ReadBoth() {
    // Without a game manager there is no preload to wait for.
    co_await Until([] { return !GameManager::Instance() || GameManager::Instance()->FirstScenePreloadIsOver(); });
    const Ref<DataManager> data = DataManager::Instance();
    if (data && !Answered()) m_welcome = co_await ReadAhead(data->welcomeSurveyResourcesPath);
    // The hub makes it as it wakes, in a frame of much else.
    if (const AssetRef<Template> welcome = m_welcome.As<Template>()) {
        // The clone is made in one go, so its number of components is put to the frame's share
        // before it and counted after it.
        const size_t components = CountComponents(welcome->Root());
        co_await FrameShare::Wait(components);
        welcome->CloneAhead();
        FrameShare::Count(components);
    }
    // The flag is read afresh here, since the awaits above may have taken many frames.
    if (!TourShown()) m_tour = co_await ReadAhead(Constants::Addressables::OnBoardingTemplate());
    // The hub's first-run screens take the questions as it opens, and the UI manager the tour when it is asked for.
    co_await Until([this] { return m_firstSceneLoaded; });
    // One frame more, so that what starts along with the scene still finds the template held.
    co_await NextFrame{};
    m_welcome = nullptr;
    co_await Until(
        [] { return TourShown() || (UIManager::Instance() && UIManager::Instance()->onBoardingScreenIsOpen); });
    co_await NextFrame{};
    m_tour = nullptr;
}

ENGINE_REGISTER(FirstRunReadAhead);
