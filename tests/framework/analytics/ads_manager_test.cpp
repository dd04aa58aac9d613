/*
 * Records as one letter each which callback answers a request for an advert, with the manager
 * present and after it has gone.
 */
#include <gtest/gtest.h>

#include "framework/analytics/engine_ads_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace QY;

namespace {

using Ads = EngineTest;

TEST_F(Ads, TheManagerLeavesInItsFirstFrameAndEveryRequestGoesStraightOn) {
    std::string calls;
    const auto record = [&](char call) {
        return EngineAdsManager::Action(Lifetime::OfRuntime(), [&, call] { calls += call; });
    };
    const auto complete = record('c'), skip = record('s'), error = record('e');

    const auto manager = Add<EngineAdsManager>();
    ASSERT_TRUE(EngineAdsManager::Instance());
    for (int load = 0; load < 3; ++load) EngineAdsManager::AddLoadCount("scene");
    // Three loads make an advert due, which gives `e`. The count is then back at zero, so the next
    // request completes. The third is due again but brings no error callback, so complete is
    // called instead.
    EngineAdsManager::TryShowAd(complete, skip, error);  // due: the advert "fails" and the count starts again
    EngineAdsManager::TryShowAd(complete, skip, error);
    for (int load = 0; load < 3; ++load) EngineAdsManager::AddLoadCount("scene");
    EngineAdsManager::TryShowAd(complete);
    EXPECT_EQ(calls, "ecc");

    Step();
    EXPECT_FALSE(manager);
    EXPECT_FALSE(EngineAdsManager::Instance());
    calls.clear();
    EngineAdsManager::AddLoadCount("scene");
    EngineAdsManager::TryShowAd(complete);
    EngineAdsManager::TryShowAd(complete, skip, error);
    EngineAdsManager::TryShowAd({});
    // Without a manager, too, error is preferred and complete stands in for it; an empty callback
    // is passed over.
    EXPECT_EQ(calls, "ce");
    EXPECT_TRUE(EngineAdsManager::IsInitialized());
}

}  // namespace
