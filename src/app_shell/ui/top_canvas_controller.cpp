/*
 * Wires the buttons of the hub's top bar, pulses the badge for unread news and puts a picture on
 * the news button. Start uses what the news manager already knows and subscribes to its events for
 * what comes later. The badge hangs on m_bumpNotifs: SetNewNewsActiveOrNot raises it, Update
 * counts time while it is up, and SetNewsRead clears it. The icon starts as the built-in one,
 * gives way to a downloaded one, and stays built-in when the name is unusable or the download
 * fails.
 */
#include "app_shell/ui/top_canvas_controller.h"

#include "app_shell/news/news_manager.h"
#include "app_shell/news/server_path.h"
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;
using namespace QY;
using Functions::WWWUtility::FileRequest;

namespace {

void DeleteCachedIcon(std::string name) {
    // The name becomes part of a path that gets deleted, so one that is not a plain file name is
    // left alone.
    if (!IsPlainFileName(name)) return;
    // An icon named "big sale" is looked for as big_sale.png.
    std::ranges::replace(name, ' ', '_');
    const std::string path = Constants::LocalUrls::PersistentDataPath() + NewsManager::kLocalJsonPath + name + ".png";
    std::error_code ignored;
    // With an error code, remove gives false instead of throwing, for a missing file as well, so
    // only a real deletion is traced.
    if (std::filesystem::remove(path, ignored)) {
        Trace("Network", "Removing last news icon for new one. Old path: {}", path);
    }
}

}  // namespace

void TopCanvasController::Describe(Type<TopCanvasController>& type) {
    type.Field("aboutGameButton", &TopCanvasController::aboutGameButton);
    type.Field("newsButton", &TopCanvasController::newsButton);
    type.Field("likeButton", &TopCanvasController::likeButton);
    type.Field("notificationsParent", &TopCanvasController::notificationsParent);
    type.Field("m_timeToBump", &TopCanvasController::m_timeToBump);
    type.Field("m_bumpTime", &TopCanvasController::m_bumpTime);
    type.Field("m_targetBumpScale", &TopCanvasController::m_targetBumpScale);
    type.Field("m_useRemoteNewsIcon", &TopCanvasController::m_useRemoteNewsIcon);
    type.Operation("OpenAboutMenu", &TopCanvasController::OpenAboutMenu);
    type.Operation("OpenNewsMenu", &TopCanvasController::OpenNewsMenu);
    type.Operation("SetNewsRead", &TopCanvasController::SetNewsRead);
}
ENGINE_REGISTER(TopCanvasController);

void TopCanvasController::Start() {
    m_bumpNotifs = false;
    ButtonWiring::Add(aboutGameButton, {this, &TopCanvasController::OpenAboutMenu});
    ButtonWiring::Add(newsButton, {this, &TopCanvasController::OpenNewsMenu});
    ButtonWiring::Add(likeButton, {this, [] { UIManager::PopupTools()->OpenRateUsPanelWithCalculator(); }});
    if (notificationsParent) SetUpBadge();
    if (m_useRemoteNewsIcon && newsButton && newsButton->ActiveAndEnabled()) SetUpNewsIcon();
}

void TopCanvasController::Update() {
    if (!m_bumpNotifs) return;
    m_time += Time::Delta();
    if (m_time <= m_timeToBump) return;
    // Starting again from zero drops the overshoot, so pulses are at least m_timeToBump apart and
    // never bunch up after a long frame.
    m_time = 0;
    BumpBadge();
}

void TopCanvasController::OpenAboutMenu() {
    UIManager::ForParentsTools()->Open(ForParentsMultimenu::SubmenuType::about, true, CanvasTween::fromLeft);
}

void TopCanvasController::OpenNewsMenu() {
    UIManager::ForParentsTools()->Open(ForParentsMultimenu::SubmenuType::news, false, CanvasTween::fromRight);
    SetNewsRead();
}

void TopCanvasController::SetNewsRead() {
    m_bumpNotifs = false;
    if (notificationsParent) notificationsParent->SetActive(false);
}

void TopCanvasController::SetUpBadge() {
    // Until the news manager has looked for new news, there is nothing to announce.
    const Ref<NewsManager> news = NewsManager::Instance();
    if (news && news->NewNewsChecked) {
        SetNewNewsActiveOrNot();
    } else {
        notificationsParent->SetActive(false);
    }
    // The subscription exists only when there is a badge, which is why SetNewNewsActiveOrNot uses
    // notificationsParent untested.
    NewsManager::OnNewNewsChecked().Add(this, &TopCanvasController::SetNewNewsActiveOrNot);
}

void TopCanvasController::SetNewNewsActiveOrNot() {
    const bool hasNewNews = NewsManager::Instance() && NewsManager::Instance()->HasNewNews;
    notificationsParent->SetActive(hasNewNews);
    // The flag is only raised here. If a later check finds nothing new, the badge is hidden and
    // BumpBadge skips its pulses.
    if (hasNewNews) m_bumpNotifs = true;
}

void TopCanvasController::BumpBadge() {
    if (!notificationsParent->ActiveInHierarchy()) return;  // news read in the parents' area hide it
    // Up, down, up, down: it ends at its own scale.
    constexpr int kHalfPulses = 4;
    // Each loop is one leg, so with the default 0.15 seconds the whole pulse takes 0.6. The number
    // of legs has to stay even, or the badge would be left enlarged.
    Tweens::Scale(notificationsParent, m_targetBumpScale, m_bumpTime)
        .Easing(Ease::OutCirc)
        .Loops(kHalfPulses, Loop::Yoyo);
}

void TopCanvasController::SetUpNewsIcon() {
    m_newsRawImage = newsButton->GetComponentInChildren<RawImage>();
    // Everything that touches m_newsRawImage later is reached only past this test, so those
    // methods do not repeat it.
    if (!m_newsRawImage) return;
    ShowBuiltInIcon();  // until the remote one is at hand
    if (NewsManager::Instance() && NewsManager::Instance()->newsInitialized) return DownloadAndAssignNewsButton();
    NewsManager::OnNewsInitialized().Add(this, &TopCanvasController::DownloadAndAssignNewsButton);
}

void TopCanvasController::DownloadAndAssignNewsButton() {
    const std::string name = NewsManager::Instance()->IconNameWithoutExtension;
    if (name.empty()) return Log::Error("Cannot download icon! Name doesnt exist");
    // The name goes into both the address and the local file name, so an unsuitable one is never
    // requested.
    if (!IsPlainFileName(name)) return ShowBuiltInIcon();

    // The name is captured by value: the download may finish after this method has returned, and
    // the stored name must be that of the picture requested.
    const auto show = [this, name](const std::string&, const FileRequest& request) {
        OnNewsButtonDownloadedSucceeded(name, request.Picture());
    };
    Functions::WWWUtility::RequestFileAndDownloadIfNotInLocal({
        .url = ServerPictureUrl(Constants::RemoteUrls::kNewsThumbnailsCdnPath(), name + ".png"),
        .filename = name,
        .folderName = "News",
        .extension = "png",
        .picture = kDownloadedIcon,
        .onSucceed = {this, show},
        .onError = {this, &TopCanvasController::OnNewsButtonDownloadedFailed},
    });
}

void TopCanvasController::OnNewsButtonDownloadedSucceeded(const std::string& iconName, AssetRef<Texture> icon) {
    // The old name has to be read before the new one overwrites it. If "spring" was stored and
    // "summer" arrives, the file of "spring" goes; if the name is unchanged, nothing is deleted,
    // since that file is the one in use.
    const std::string last = StoredSettings::GetString(kStoredSettingsLastIconSaved);
    if (last != iconName) DeleteCachedIcon(last);
    StoredSettings::SetString(kStoredSettingsLastIconSaved, iconName);
    m_newsRawImage->texture = std::move(icon);
}

void TopCanvasController::OnNewsButtonDownloadedFailed() { ShowBuiltInIcon(); }

void TopCanvasController::ShowBuiltInIcon() {
    m_newsRawImage->texture = Assets::FindResource<Texture>(NewsManager::kNewsDefaultIconFromResources);
}
