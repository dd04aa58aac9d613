#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace QY {

/// The app shows no adverts. This keeps the interface for the editions that ask: it removes itself when it wakes, and
/// answers every request at once.
class EngineAdsManager : public Singleton<EngineAdsManager> {
public:
    using Action = Engine::Callback<>;

    enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };

    static void Describe(Engine::Type<EngineAdsManager>& type);

    static bool IsInitialized() { return true; }
    static void AddLoadCount(const std::string& useless);
    static void TryShowAd(const Action& OnComplete);
    static void TryShowAd(const Action& OnComplete, const Action& OnSkip, const Action& OnError);
    static void ShowInterstitialAd(const Action& OnComplete) { OnComplete(); }
    static void ShowInterstitialAd(const Action& /*OnComplete*/, const Action& /*OnSkip*/, const Action& OnError) {
        OnError();
    }
    static void ShowBannerAd(const std::string& /*placementId*/, BannerPosition) {}
    static void HideBanner(bool) {}

    void InterstitialAd(const Action& OnComplete) { OnComplete(); }
    void InterstitialAd(const Action& /*OnComplete*/, const Action& /*OnSkip*/, const Action& OnError) { OnError(); }
    void BannerAd(const std::string& /*placementId*/, BannerPosition) {}

    int loadsToShowAd = 3;

private:
    void OnCreated() override { Engine::Destroy(this); }
    /// When one is due the count starts again; otherwise `OnComplete` is called.
    bool TakeDueAd(const Action& OnComplete);

    int m_loadCount = 0;
};

}  // namespace QY
