/*
 * Counts loads and answers each advert request straight away through one of the caller's
 * callbacks. `TryShowAd` calls `ShowInterstitialAd` when there is no instance or an advert is due.
 */
#include "framework/analytics/engine_ads_manager.h"

#include "framework/core/logger.h"

namespace QY {

void EngineAdsManager::Describe(Engine::Type<EngineAdsManager>& type) {
    type.Field("loadsToShowAd", &EngineAdsManager::loadsToShowAd);
}
ENGINE_REGISTER(EngineAdsManager);

void EngineAdsManager::AddLoadCount(const std::string&) {
    if (Instance()) ++Instance()->m_loadCount;
}

void EngineAdsManager::TryShowAd(const Action& OnComplete) {
    if (!Instance() || Instance()->TakeDueAd(OnComplete)) ShowInterstitialAd(OnComplete);
}

void EngineAdsManager::TryShowAd(const Action& OnComplete, const Action& OnSkip, const Action& OnError) {
    if (!Instance() || Instance()->TakeDueAd(OnComplete)) ShowInterstitialAd(OnComplete, OnSkip, OnError);
}

// On false the callback has already run, so the caller must not run it again. With `loadsToShowAd`
// at 3, counts 0 to 2 complete at once and 3 is due.
bool EngineAdsManager::TakeDueAd(const Action& OnComplete) {
    Trace("Debug", "{}", m_loadCount);
    if (m_loadCount >= loadsToShowAd) {
        m_loadCount = 0;
        return true;
    }
    if (!OnComplete) Engine::Log::Error("Ads: no callback to call");
    OnComplete();
    return false;
}

}  // namespace QY
