/*
 * Plays the opening animation and then clears the way for the first scene. `Play` runs from
 * `Start` to the destruction of the object: it animates the mascot, tells the listeners, waits for
 * the scenes manager to finish loading, and fades the backdrop out. The listeners are shared by
 * the whole class, so they can be added without an instance at hand.
 */
#include "app_shell/screens/splashscreen_anim.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace {

// Seconds.
constexpr float kGrowDelay = 0.5f, kGrowSeconds = 1.2f, kMascotFadeSeconds = 0.4f;
constexpr float kShowSeconds = 2.5f, kFadeOutSeconds = 1;

struct Listeners {
    Event<> onFinished;
};

}  // namespace

void SplashscreenAnim::Describe(Type<SplashscreenAnim>& type) {
    type.Field("splashscreenGroup", &SplashscreenAnim::splashscreenGroup).Required();
    type.Field("ozzimar", &SplashscreenAnim::ozzimar).Required();
    type.Field("cam", &SplashscreenAnim::cam).Required();
}
ENGINE_REGISTER(SplashscreenAnim);

Event<>& SplashscreenAnim::OnSplashScreenFinished() { return State<Listeners>().onFinished; }

void SplashscreenAnim::OnSplashScreenAnimationFinished() {
    // An empty list is normal on the second call from `Play`, when nobody has subscribed since the
    // first.
    if (OnSplashScreenFinished().Empty()) return QY::Trace("Player", "Splash Screen Callback is empty. ");
    OnSplashScreenFinished().InvokeAndClear();
    QY::Trace("Player", "calling on splascreen finished");
}

Routine SplashscreenAnim::Play() {
    splashscreenGroup->alpha = 1;
    ozzimar->GetTransform().SetLocalScale(0);
    if (const auto jingle = GetComponent<AudioSource>()) {
        // Scales the volume set on the source: 0.8 with a sound volume of 0.5 plays at 0.4, and
        // muted sound gives 0.
        jingle->volume *= QY::SoundManager::GetSoundMuted() ? 0 : QY::SoundManager::GetSoundVolume();
        jingle->Play();
    }
    // The steps take 0.5 + 1.2 + 0.4 = 2.1 s, so the mascot is gone before the 2.5 s wait below
    // ends.
    Tweens::NewSequence(this)
        .Wait(kGrowDelay)
        .Append(Tweens::Scale(ozzimar, 1, kGrowSeconds).Easing(Ease::OutElastic, 1))
        .Append(Tweens::Fade(ozzimar, 0, kMascotFadeSeconds).Easing(Ease::InSine));
    co_await Seconds(kShowSeconds);

    // Set before the listeners run, so that one which asks `HasFinished` gets true.
    m_finished = true;
    OnSplashScreenAnimationFinished();
    // Without a scenes manager there is no load to wait for, and the fade starts directly.
    co_await Until([] { return !QY::ScenesManager::Instance() || !QY::ScenesManager::Instance()->IsLoadingScene(); });

    Destroy(cam->Owner());
    Tweens::Fade(splashscreenGroup, 0, kFadeOutSeconds).Easing(Ease::InSine);
    co_await Seconds(kFadeOutSeconds);
    // Serves listeners added during the load or the fade. Earlier ones were cleared when they ran,
    // so they are not called twice.
    OnSplashScreenAnimationFinished();
    Destroy(Owner());
}
