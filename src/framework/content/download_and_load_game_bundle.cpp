/*
 * Downloads what an address depends on when its button is clicked, and reports the progress as a
 * filling image and a line of text. A click stores the load handle in `op` and sets `m_loading`,
 * which lets Update poll that handle each frame. The completion callback writes the outcome and
 * starts nothing further.
 */
#include "framework/content/download_and_load_game_bundle.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/content/addressables_manager.h"

using namespace Engine;

namespace {

constexpr float kClickGrowth = 1.25f;
constexpr float kClickSeconds = 0.5f;
constexpr float kNearlyDone = 0.995f;

}  // namespace

void DownloadAndLoadGameBundle::Describe(Type<DownloadAndLoadGameBundle>& type) {
    type.Field("sceneToLoad", &DownloadAndLoadGameBundle::sceneToLoad);
    type.Field("percentageImage", &DownloadAndLoadGameBundle::percentageImage);
    type.Field("time", &DownloadAndLoadGameBundle::time);
    type.Field("dataPathForCatalogs", &DownloadAndLoadGameBundle::dataPathForCatalogs);
    type.Field("debugText", &DownloadAndLoadGameBundle::debugText);
    type.Operation("DownloadAndLoadScene", &DownloadAndLoadGameBundle::DownloadAndLoadScene);
}
ENGINE_REGISTER(DownloadAndLoadGameBundle);

void DownloadAndLoadGameBundle::Start() {
    GetComponent<Button>()->onClick.Add(this, &DownloadAndLoadGameBundle::DownloadAndLoadScene);
}

void DownloadAndLoadGameBundle::DownloadAndLoadScene() {
    m_loading = true;
    // Shown before the request, so that it cannot overwrite a result reported during that call.
    ShowStatus("started loading");
    Tweens::Scale(GetTransform(), GetTransform().LocalScale().x * kClickGrowth, kClickSeconds).Easing(Ease::OutElastic);
    op = QY::AddressablesManager::DownloadDependenciesAsync(sceneToLoad,
                                                            {this, &DownloadAndLoadGameBundle::OnCatalogueLoaded});
}

void DownloadAndLoadGameBundle::Update() {
    // Until the first click `op` is only a default handle, so it is not polled.
    if (!m_loading) return;
    time = op.Fraction();
    // From 0.995 on, the image is filled whole and polling ends with this frame: 0.5 fills half
    // and goes on, 0.996 fills it all and stops.
    m_loading = time < kNearlyDone;
    if (percentageImage) percentageImage->fillAmount = m_loading ? time : 1;
    // The last word stays with `OnCatalogueLoaded`: a failure must not end as "100%".
    if (!op.IsDone()) ShowStatus(fmt::format("loading: {}%", time * 100));
}

void DownloadAndLoadGameBundle::OnCatalogueLoaded(const LoadHandle& handle) {
    if (handle.Status() == LoadStatus::None) return ShowStatus("operation is none ???");
    ShowStatus(handle.Succeeded() ? "Load Catalogs: operation succeeded! Loading Scene" : "operation failed");
}

void DownloadAndLoadGameBundle::ShowStatus(std::string status) {
    if (debugText) debugText->SetText(std::move(status));
}
