// The announcements that open as popups, as the server sends them.

#include "app_shell/news/message_notifications_manager.h"
#include "engine/storage/json.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(popups) {
    const Fuzz::Sandbox sandbox;
    const auto popups = Engine::FromJson<QY::MessageNotificationsManager::Container>(bytes);
    if (!popups) return;
    for (const std::optional<MessageNotificationElement>& message : popups->Elements) {
        if (message) message->IsInRange();
    }
}
