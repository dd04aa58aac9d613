/*
 * Registers components without behaviour, and describes the fields and the one operation through
 * which data can still refer to them.
 */
#include "app_shell/tools/inert_components.h"

using namespace Engine;

// These three add no fields of their own, so they need no `Describe` here.
ENGINE_REGISTER(TestCompression);
ENGINE_REGISTER(SVGDebugMesh);
ENGINE_REGISTER(UpdateComponentOnChange);

void UpdateGridLayoutGroupOnChange::Describe(Type<UpdateGridLayoutGroupOnChange>& type) {
    type.Field("source", &UpdateGridLayoutGroupOnChange::source);
    type.Field("destination", &UpdateGridLayoutGroupOnChange::destination);
}
ENGINE_REGISTER(UpdateGridLayoutGroupOnChange);

void BannerGenerator233Playground::Describe(Type<BannerGenerator233Playground>& type) {
    type.Field("placementId", &BannerGenerator233Playground::placementId);
    type.Field("bannerPosition", &BannerGenerator233Playground::bannerPosition);
    // Reachable by name although its body is empty: a call finds its target and changes nothing.
    type.Operation("HideBanner", &BannerGenerator233Playground::HideBanner);
}
ENGINE_REGISTER(BannerGenerator233Playground);

void FakeGoogleAnalytics::Describe(Type<FakeGoogleAnalytics>& type) {
    type.Field("bundleVersion", &FakeGoogleAnalytics::bundleVersion);
}
ENGINE_REGISTER(FakeGoogleAnalytics);
