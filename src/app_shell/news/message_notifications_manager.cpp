/*
 * Fetches the server's list of announcements and queues those that apply and have not been read.
 * Showing one downloads its pictures first, then opens the panel and notes the id. The message
 * stays queued until UpdateAndCleanMessageNotificationsData records that id as read and removes
 * it, so that call has to follow each showing.
 */
#include "app_shell/news/message_notifications_manager.h"

#include "app_shell/news/server_path.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/storage/json.h"
#include "framework/content/www_utility.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace QY {

void MessageNotificationsManager::Container::Describe(Type<Container>& type) {
    type.Field("Elements", &Container::Elements);
}

ENGINE_REGISTER(MessageNotificationsManager);

void MessageNotificationsManager::Start() {
    const std::string url = Constants::RemoteUrls::kBundlesCdnPath() + kJsonFileName;
    Trace("Network", "Popup path:{}", url);
    Functions::WWWUtility::DownloadTextAsync(
        url, {this, &MessageNotificationsManager::OnListReceived},
        {this, [] { Trace("Network", "Popup Could not deserialize remote json"); }}, this);
}

void MessageNotificationsManager::OnListReceived(const std::string& text) {
    const auto container = FromJson<Container>(text);
    if (!container) return Trace("Network", "Popup could not deserialize remote json data!");

    // The ids must be loaded before the loop asks for them.
    m_readIds.Load();
    for (const std::optional<MessageNotificationElement>& message : container->Elements) {
        // An entry of the list may be empty and is passed over.
        if (!message) continue;
        if (!message->IsInRange()) {
            Trace("Network", "Popup Message not in range found. Removing -> {}", message->code);
        } else if (m_readIds.Contains(message->uniqueId)) {
            Trace("Network", "Popup removing already read element - {}", message->code);
        } else {
            m_pending.push_back(*message);
        }
    }
}

void MessageNotificationsManager::ShowNextNotificationIfFoundAfterTime(float time) {
    if (Instance()) Instance()->CallAfter(time, [] { Instance()->ShowNextNotificationIfFound(); });
}

bool MessageNotificationsManager::ShowNextNotificationIfFound() {
    // The front message is not taken off the queue here, so the result still counts it.
    if (HasNotifications()) StartRoutine(DownloadTexturesAndShowCR(m_pending.front()));
    return HasNotifications();
}

// The message is a copy: the downloads take several frames, in which the queue may change, and the
// pictures are put into this copy alone.
Routine MessageNotificationsManager::DownloadTexturesAndShowCR(MessageNotificationElement message) {
    for (MessageNotificationElement::Page& page : message.pages) {
        const std::string url =
            ServerPictureUrl(Constants::RemoteUrls::kNotificationThumbnailsCdnPath(), page.PictureName());
        // A page without a picture address is still shown, just without a picture.
        if (url.empty()) continue;
        Functions::WWWUtility::FileRequest request(url, kDownloadedPicture);
        co_await request.Send();
        page.imageTexture = request.Picture();
    }
    ShowNotificationWithMessage(message);
}

void MessageNotificationsManager::ShowNotificationWithMessage(const MessageNotificationElement& message) {
    const Ref<PopupPanelTools> popups = UIManager::PopupTools();
    // Without the popup tools no id is noted, so the message stays queued and unread.
    if (!popups) return;
    popups->OpenNotificationMessagePanel(message);
    m_openedId = message.uniqueId;
}

void MessageNotificationsManager::UpdateAndCleanMessageNotificationsData() {
    // Taking the id also clears it, so a second call for the same popup does nothing.
    const std::optional<int> shown = std::exchange(m_openedId, {});
    if (!shown) return;
    m_readIds.Add(*shown);
    m_readIds.Save();
    // Removes every queued message with this id, so a duplicate in the list is not shown later.
    std::erase_if(m_pending, [&](const MessageNotificationElement& message) { return message.uniqueId == *shown; });
    UIManager::PopupTools()->NullifyDownloadedNotificationImage();
}

}  // namespace QY
