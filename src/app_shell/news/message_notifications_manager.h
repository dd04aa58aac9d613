#pragma once

#include <optional>
#include <vector>

#include "app_shell/news/message_notification_element.h"
#include "app_shell/news/seen_ids.h"
#include "framework/core/singleton.h"

namespace QY {

/// Fetches the maker's announcements at start-up, and shows each at most once on a device, when it is asked to.
class MessageNotificationsManager : public Singleton<MessageNotificationsManager> {
public:
    /// The document that the server sends.
    struct Container {
        static void Describe(Engine::Type<Container>& type);

        std::vector<std::optional<MessageNotificationElement>> Elements;
    };

    static constexpr char kJsonFileName[] = "popups.json";
    static constexpr char kIdsFileName[] = "popups.data";

    static void ShowNextNotificationIfFoundAfterTime(float time);
    /// The popup opens once its pictures have come. False when no message is pending, or the list has not come yet.
    bool ShowNextNotificationIfFound();
    bool HasNotifications() const { return !m_pending.empty(); }
    void ShowNotificationWithMessage(const MessageNotificationElement& message);

    /// A message has been opened, and no popup has closed since.
    bool WithDownloadedContent() const { return m_openedId.has_value(); }
    /// Records the opened message as shown, and lets go of it.
    void UpdateAndCleanMessageNotificationsData();

private:
    void Start() override;
    void OnListReceived(const std::string& text);
    Engine::Routine DownloadTexturesAndShowCR(MessageNotificationElement message);

    std::vector<MessageNotificationElement> m_pending;  ///< the most urgent first
    std::optional<int> m_openedId;
    SeenIds m_readIds{kIdsFileName};
};

}  // namespace QY
