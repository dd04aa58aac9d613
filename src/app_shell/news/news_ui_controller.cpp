/*
 * Builds the rows of the news page from the manager's list, and shows a waiting image while a read
 * is under way. Everything meets in InitNewsUIPanel, which runs when the page is enabled and again
 * when a read ends with the page active. Depending on the manager's flags and on whether the rows
 * stand already, it reuses them, asks for another read, waits, or builds. A change of language
 * marks the rows as out of date and starts a read, whose end leads back to the same method.
 */
#include "app_shell/news/news_ui_controller.h"

#include "app_shell/news/news_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"

using namespace Engine;
using QY::NewsManager;

namespace {

constexpr char kNewsLanguage[] = "news_language";
// Counted over the life of the page, since the counter is not set back after a success.
constexpr int kMaxRetries = 5;
constexpr float kIndicatorInSeconds = 0.5f, kIndicatorOutSeconds = 0.33f;
constexpr float kIndicatorPulseScale = 1.25f;

int SelectedLanguage() { return static_cast<int>(Localization::Selected()); }

}  // namespace

void NewsUIController::Describe(Type<NewsUIController>& type) {
    type.Field("newsParent", &NewsUIController::newsParent).Required();
    type.Field("scroller", &NewsUIController::scroller).Required();
    type.Field("scrollbar", &NewsUIController::scrollbar).Required();
    type.Field("noNewsParent", &NewsUIController::noNewsParent).Required();
    type.Field("waitingOzzimar", &NewsUIController::waitingOzzimar).Required();
    type.Field("longNewsUIAddress", &NewsUIController::longNewsUIAddress);
    type.Field("twoNewsUIAddress", &NewsUIController::twoNewsUIAddress);
    type.Operation("OnLanguageChanged", &NewsUIController::OnLanguageChanged);
}
ENGINE_REGISTER(NewsUIController);

void NewsUIController::Wake() {
    // Stored before registering, so a call that brings no other language finds the same value and
    // returns early.
    StoredSettings::SetInt(kNewsLanguage, SelectedLanguage());
    Localization::Register({this, &NewsUIController::OnLanguageChanged});
}

/// Items may be meant for some languages only, so the list is read again.
void NewsUIController::OnLanguageChanged() {
    if (StoredSettings::GetInt(kNewsLanguage, -1) == SelectedLanguage()) return;
    StoredSettings::SetInt(kNewsLanguage, SelectedLanguage());
    QY::Trace("Player", "Relocalizing!");
    // Must be cleared before the read, or its end would find the old rows marked as valid and keep
    // them.
    m_newsInit = false;
    if (NewsManager::Instance()) NewsManager::Instance()->DownloadRemoteJson();
}

void NewsUIController::InitNewsUIPanel() {
    QY::Trace("Player", "Init News Panel Called. First Time: {}", m_newsInit);
    if (m_newsInit) {
        scroller->SetNormalizedPosition(kVertical, 1);
        // The views dropped their pictures when the parents' area closed, so they have to ask for
        // them again. One that still has its picture returns at once.
        for (const Ref<NewsUIElement>& view : m_newsUIElements) view->DownloadAndAssignTexture();
        return;
    }

    m_newsUIElements.clear();
    // Emptied together with the rows, so that the first trailer of the new list can be chosen as
    // featured again.
    m_playingNewsElement = nullptr;
    for (const Ref<Transform>& row : newsParent->Children()) DestroyImmediate(row->Owner());
    const Ref<NewsManager> news = NewsManager::Instance();
    // The end of each failed read leads back here. The first five failures each start another
    // read; at the sixth the counter stands at 5, and the page goes on with whatever list the
    // manager has.
    if (news && news->FailedRemote && m_triedTimes < kMaxRetries) {
        ++m_triedTimes;
        // Comes before the new read, because it fades the waiting image out and the read brings it
        // back.
        ShowList(false);
        return news->DownloadRemoteJson();
    }
    // Nothing more to do for now: the manager calls this method again when the read ends.
    if (news && !news->Checked) return TweenWaitingOzzimar();

    // Stays false for an empty list, so the next opening tries to build again.
    m_newsInit = news && !news->NewsList.empty();
    ShowList(m_newsInit);
    if (m_newsInit) InstantiateNewsUIElements(news->NewsList);
}

void NewsUIController::ShowList(bool show) {
    StopTweenWaitingOzzimar();
    noNewsParent->SetActive(!show);
    scrollbar->SetActive(show);
    scroller->SetActive(show);
}

void NewsUIController::InstantiateNewsUIElements(const std::vector<NewsElement>& items) {
    // A short item waiting for its partner stays open across long ones. Short A, long B, short C
    // gives a row with A and C, then a row with B.
    Ref<NewsUITwoElementsContainer> openPair;
    for (const NewsElement& item : items) {
        if (item.info.panelType == NewsElement::NewsPanelType::longPanel) {
            AddNewsUIElement(AddRow<NewsUIElement>(longNewsUIAddress, item.code), item);
        } else if (openPair) {
            openPair->Owner().SetName(openPair->Name() + "_" + item.code);
            // Empties openPair as it hands over the second half, so the next short item starts a
            // new row.
            AddNewsUIElement(std::exchange(openPair, {})->secondElement, item);
        } else if ((openPair = AddRow<NewsUITwoElementsContainer>(twoNewsUIAddress, "two_elements_" + item.code))) {
            // Hidden until a partner comes, so an odd number of short items ends with half a row.
            // If the row could not be made, this item is left out and the next short one tries
            // again.
            openPair->secondElement->SetActive(false);
            AddNewsUIElement(openPair->firstElement, item);
        }
    }
}

template <class View>
Ref<View> NewsUIController::AddRow(const std::string& address, std::string name) {
    const AssetRef<Template> row = Assets::FindResource<Template>(address);
    if (!row) {
        Log::Error("COULD NOT FIND RESOURCES");
        return {};
    }
    // Tested on the template before anything is made from it, so a wrong template leaves no stray
    // row on the page.
    if (!row->GetComponent<View>()) {
        Log::Error("please assign an addressable with a {} component!", TypeOf<View>().name);
        return {};
    }
    const Ref<View> view = Instantiate(row->GetComponent<View>(), {.parent = newsParent});
    view->Owner().SetName(std::move(name));
    return view;
}

void NewsUIController::AddNewsUIElement(Ref<NewsUIElement> view, const NewsElement& item) {
    // AddRow gives nothing when its template is missing or wrong; that item is skipped and the
    // rest still appear.
    if (!view) return;
    view->SetActive(true);
    // The first item with a trailer is the featured one.
    if (!m_playingNewsElement && !item.info.videoTrailerKey.empty()) {
        view->isFirstElement = true;
        m_playingNewsElement = view;
    }
    view->Init(item);
    m_newsUIElements.push_back(view);
}

void NewsUIController::TweenWaitingOzzimar() {
    Tweens::Kill(waitingOzzimar->Owner());
    waitingOzzimar->SetActive(true);
    // Both tweens name their starting value, so a restart does not depend on where the last one
    // stopped.
    Tweens::Fade(waitingOzzimar, 1, kIndicatorInSeconds).From(0.f).Easing(Ease::InOutSine);
    Tweens::Scale(waitingOzzimar, kIndicatorPulseScale, kIndicatorInSeconds)
        .From(1.f)
        .Easing(Ease::InOutSine)
        .PingPong();
}

void NewsUIController::StopTweenWaitingOzzimar() {
    Tweens::Kill(waitingOzzimar);
    // The image stays active until the fade has ended, a third of a second later, and is only then
    // switched off.
    Tweens::Fade(waitingOzzimar, 0, kIndicatorOutSeconds).Easing(Ease::InOutSine).OnComplete(this, [this] {
        Tweens::Kill(waitingOzzimar->Owner());
        waitingOzzimar->SetActive(false);
    });
}
