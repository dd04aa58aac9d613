/*
 * Fills one news view with its texts, buttons and picture, and lets go of the picture when the
 * parents' area closes. Setting it up stores the item, signs up for language and closing calls,
 * and asks for the picture. That request may be repeated: it ends at once when a picture is there,
 * and when the picture's name is not known yet it leaves a flag that makes the next localization
 * ask again. Success, failure and unloading all end in AssignTexture, which also stops the waiting
 * image.
 */
#include "app_shell/news/news_ui_element.h"

#include "app_shell/news/news_manager.h"
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"

using namespace Engine;
using QY::Functions::WWWUtility::FileRequest;

namespace {

constexpr char kFalloutThumbnailTexture[] = "Textures/UI/news/news_default_thumbnail";
constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.33f;

void ShowText(Text& text, const std::string& key) {
    // An item with an empty key hides the line instead of showing a blank one.
    text.SetActive(!key.empty());
    text.SetText(Localization::Get(key));
}

}  // namespace

void NewsUIElement::Describe(Type<NewsUIElement>& type) {
    type.Field("titleText", &NewsUIElement::titleText).Required();
    type.Field("subtitleText", &NewsUIElement::subtitleText).Required();
    type.Field("rawImage", &NewsUIElement::rawImage).Required();
    type.Field("waitingOzzimar", &NewsUIElement::waitingOzzimar).Required();
    type.Field("bigButton", &NewsUIElement::bigButton);
    type.Field("smallButton", &NewsUIElement::smallButton);
}
ENGINE_REGISTER(NewsUIElement);

void NewsUITwoElementsContainer::Describe(Type<NewsUITwoElementsContainer>& type) {
    type.Field("firstElement", &NewsUITwoElementsContainer::firstElement).Required();
    type.Field("secondElement", &NewsUITwoElementsContainer::secondElement).Required();
}
ENGINE_REGISTER(NewsUITwoElementsContainer);

void NewsUIElement::Init(NewsElement item) {
    // Must come before registering, because OnLocalize reads its keys and buttons from here.
    m_data = std::move(item);
    Localization::Register({this, &NewsUIElement::OnLocalize});
    // Without a parents' area there is no closing call, and the view is set up all the same.
    if (const auto area = QY::UIManager::ForParentsTools()) {
        area->onPanelClosedCallback.Add(this, &NewsUIElement::UnloadDataOnClosingPanel);
    }
    DownloadAndAssignTexture();
}

void NewsUIElement::OnLocalize() {
    ShowText(*titleText, m_data.info.titleKey);
    ShowText(*subtitleText, m_data.info.subtitleKey);
    SetupButton(bigButton, m_data.mainButton);
    SetupButton(smallButton, m_data.secondaryButton);
    if (m_awaitsPictureName) DownloadAndAssignTexture();
}

void NewsUIElement::SetupButton(Ref<Button> button, const NewsElement::NewsButton& data) {
    if (!button) return;
    button->SetActive(data.hasButton);
    ButtonWiring::SetLabel(*button, data.LabelKey());
    // Replaces the action instead of adding one, since OnLocalize runs again with each change of
    // language and a tap must act once. The action keeps its own copy of the button's data.
    ButtonWiring::Replace(*button, this, {this, [data] { data.Press(); }});
}

void NewsUIElement::DownloadAndAssignTexture() {
    // A view that has its picture is left alone, which lets the page call this on every opening.
    if (rawImage->texture) return;
    SetWaiting(true);
    // The name comes with the news texts, which may still be on their way.
    m_awaitsPictureName = !Localization::Has(m_data.info.thumbnailKey);
    if (m_awaitsPictureName) return;

    const auto assign = [this](const std::string&, const FileRequest& request) {
        // A request may succeed and still hold no picture; that counts as a failure and brings up
        // the default one.
        request.Picture() ? AssignTexture(request.Picture()) : OnThumbnailFailed();
    };
    QY::NewsManager::DownloadThumbnail(m_data, {this, assign}, {this, &NewsUIElement::OnThumbnailFailed});
}

void NewsUIElement::OnThumbnailFailed() {
    AssignTexture(Assets::FindResource<Texture>(kFalloutThumbnailTexture));
    // With the default missing too, AssignTexture has already hidden the image, and the log tells
    // why the place is empty.
    if (!rawImage->texture) Log::Error("Fallout texture could not be assigned!");
}

void NewsUIElement::AssignTexture(AssetRef<Texture> picture) {
    SetWaiting(false);
    // Reads the picture before the next line moves it away. An empty one hides the image and
    // clears the texture, so a later request fetches it again.
    rawImage->SetActive(static_cast<bool>(picture));
    rawImage->texture = std::move(picture);
}

void NewsUIElement::UnloadDataOnClosingPanel() { AssignTexture({}); }

void NewsUIElement::SetWaiting(bool waiting) {
    // The old pulse is stopped first, so repeated calls do not pile up tweens on the same object.
    Tweens::Kill(waitingOzzimar);
    waitingOzzimar->SetActive(waiting);
    if (waiting) Tweens::Scale(waitingOzzimar, kPulseScale, kPulseSeconds).From(1.f).Easing(Ease::InOutSine).PingPong();
}
