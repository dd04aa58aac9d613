#include "worlds/sirenford/truck/daylight_controller_sirenford.h"

#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;
using QY::DataManager;

namespace Sirenford {
namespace {

constexpr Vec2 kFadeSeconds{2, 5};   // each way
constexpr float kMaxFirstDelay = 3;  // seconds
constexpr float kBackSkyFadeSeconds = 5;

/// Bounds included.
float Between(float low, float high) { return low + (high - low) * DataManager::GetRandomRange(0.f, 1.f); }

}  // namespace

void DaylightControllerSirenford::Describe(Type<DaylightControllerSirenford>& type) {
    type.Field("daylightParent", &DaylightControllerSirenford::daylightParent);
    type.Field("backSky", &DaylightControllerSirenford::backSky);
    type.Field("minMaxDaylightRaysAlpha", &DaylightControllerSirenford::minMaxDaylightRaysAlpha);
}
ENGINE_REGISTER(DaylightControllerSirenford);

void DaylightControllerSirenford::Start() {
    if (daylightParent) m_rays = daylightParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& ray : m_rays) {
        const float alpha = Between(minMaxDaylightRaysAlpha.x, minMaxDaylightRaysAlpha.y);
        ray->SetAlpha(alpha);
        Tweens::Fade(ray, Between(0, alpha / 2), Between(kFadeSeconds.x, kFadeSeconds.y))
            .Easing(Ease::InOutSine)
            .Loops(kForever, Loop::Yoyo)
            .Delay(Between(0, kMaxFirstDelay));
    }
    if (backSky) Tweens::Fade(backSky, 0, kBackSkyFadeSeconds).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

}  // namespace Sirenford
