#pragma once

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

/// The hub's top bar: the ways into the parents' area and the rate-us popup, and a badge while there is unread news.
class TopCanvasController : public Engine::Behaviour {
public:
    static constexpr char kStoredSettingsLastIconSaved[] = "kNewsIconName";

    static void Describe(Engine::Type<TopCanvasController>& type);

    void OpenAboutMenu();
    void OpenNewsMenu();
    void SetNewsRead();

    // Any of these may be left out.
    Engine::Ref<Engine::Button> aboutGameButton, newsButton, likeButton;
    Engine::Ref<Engine::RectTransform> notificationsParent;  ///< the badge

private:
    void Start() override;
    void Update() override;
    void SetUpBadge();
    void SetNewNewsActiveOrNot();
    void BumpBadge();
    void SetUpNewsIcon();
    void DownloadAndAssignNewsButton();
    void OnNewsButtonDownloadedSucceeded(const std::string& iconName, Engine::AssetRef<Engine::Texture> icon);
    void OnNewsButtonDownloadedFailed();
    void ShowBuiltInIcon();

    float m_timeToBump = 4;    ///< seconds between pulses
    float m_bumpTime = 0.15f;  ///< seconds for a quarter of one
    float m_targetBumpScale = 1.33f;
    bool m_useRemoteNewsIcon = true;
    bool m_bumpNotifs = false;  ///< the badge pulses, from the moment news are known to be new until they are read
    float m_time = 0;           ///< seconds of pulsing since the last pulse
    Engine::Ref<Engine::RawImage> m_newsRawImage;
};
