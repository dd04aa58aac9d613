/*
 * Steps through the animations of a set of skeletons, showing one skeleton at a time.
 * `NextSkeleton` picks the skeleton and loads its animation names, and `NextAnimation` moves along
 * that list and on to the next skeleton at its end. Both finish in `PresentAnimation`, which
 * replaces the running routine with a new one: title card, animation with sound, closing card.
 * With auto play on, that routine calls `NextAnimation` itself and so keeps the cycle going;
 * otherwise the buttons do.
 */
#include "app_shell/tools/sound_animations_database.h"

#include "app_shell/tools/sound_animations_scene_info.h"
#include "app_shell/ui/button_wiring.h"
#include "framework/content/addressables_manager.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace {

constexpr float kClosingCardShare = 0.66f;  ///< of the title card's time
constexpr std::string_view kDataSuffix = "_SkeletonData";
constexpr Color kOnColor = Rgb(0x43c06a), kOffColor = Rgb(0xff4a5e);

}  // namespace

void SoundAnimationsDatabase::Describe(Type<SoundAnimationsDatabase>& type) {
    using Self = SoundAnimationsDatabase;
    type.Field("animationsParent", &Self::animationsParent).Required();
    type.Field("titleCanvasImage", &Self::titleCanvasImage).Required();
    type.Field("titleCanvasText", &Self::titleCanvasText).Required();
    type.Field("nextAnimation", &Self::nextAnimation);
    type.Field("nextSkeleton", &Self::nextSkeleton);
    type.Field("autoPlayButton", &Self::autoPlayButton);
    type.Field("skeletonNameText", &Self::skeletonNameText).Required();
    type.Field("groupNameText", &Self::groupNameText).Required();
    type.Field("animationNameText", &Self::animationNameText).Required();
    type.Field("timeText", &Self::timeText);
    type.Field("autoPlay", &Self::autoPlay);
    type.Field("titleCanvasTime", &Self::titleCanvasTime);
}
ENGINE_REGISTER(SoundAnimationsDatabase);

void SoundAnimationsDatabase::Wake() {
    // Both managers are set up here because `Start` already begins the first presentation, which
    // may play a sound.
    QY::SoundManager::Init();
    QY::AddressablesManager::Init();
}

void SoundAnimationsDatabase::Start() {
    ButtonWiring::Add(nextAnimation, {this, &SoundAnimationsDatabase::NextAnimation});
    ButtonWiring::Add(nextSkeleton, {this, &SoundAnimationsDatabase::NextSkeleton});
    ButtonWiring::Add(autoPlayButton, {this, [this] { SetAutoPlay(!autoPlay); }});
    // Sets the flag to the value it already has, to give the button its matching colour from the
    // outset.
    SetAutoPlay(autoPlay);

    // Inactive skeletons must be included, or those that the scene keeps hidden would never get
    // their turn.
    m_skeletons = animationsParent->GetComponentsInChildren<SkeletonAnimation>(Inactive::Include);
    // The index starts at -1, so this first call lands on skeleton 0.
    NextSkeleton();
}

void SoundAnimationsDatabase::Update() {
    if (!m_skeletonCurrent || !timeText) return;
    // The track's time can run on past the end of an animation that does not loop, so the display
    // is held at the duration.
    if (const Ref<TrackEntry> entry = m_skeletonCurrent->Current())
        timeText->SetText(fmt::format("{:.2f}", std::min(entry->trackTime, entry->Duration())));
}

void SoundAnimationsDatabase::SetAutoPlay(bool on) {
    autoPlay = on;
    if (autoPlayButton) autoPlayButton->GetComponent<Image>()->color = on ? kOnColor : kOffColor;
}

void SoundAnimationsDatabase::NextSkeleton() {
    if (m_skeletons.empty()) return;
    // Wraps round: with three skeletons, index 2 is followed by 0.
    m_skeletonIndex = (m_skeletonIndex + 1) % static_cast<int>(m_skeletons.size());
    m_skeletonCurrent = m_skeletons[m_skeletonIndex];
    for (const Ref<SkeletonAnimation>& skeleton : m_skeletons) skeleton->SetActive(skeleton == m_skeletonCurrent);

    const auto info = m_skeletonCurrent->GetComponent<SoundAnimationsSceneInfo>();
    groupNameText->SetText(info ? info->groupName : "missing");
    m_animations = m_skeletonCurrent->AnimationNames();
    m_animationIndex = 0;
    PresentAnimation();
}

void SoundAnimationsDatabase::NextAnimation() {
    if (!m_skeletonCurrent) return;
    // An empty list also ends up here, so the button leaves a skeleton without animations for the
    // next one.
    if (++m_animationIndex >= std::ssize(m_animations)) return NextSkeleton();
    PresentAnimation();
}

std::string SoundAnimationsDatabase::SkeletonName() const {
    const std::string& name = m_skeletonCurrent->data->Name();
    // "hero_SkeletonData" becomes "hero"; a name without the suffix is kept whole.
    return name.ends_with(kDataSuffix) ? name.substr(0, name.size() - kDataSuffix.size()) : name;
}

/// It takes the place of the one under way, whose card or ending would otherwise cut into it.
void SoundAnimationsDatabase::PresentAnimation() {
    m_presentation.Stop();
    m_skeletonCurrent->ClearTracks();
    // With no animations nothing is started, and the skeleton just stands there until a button is
    // clicked.
    if (!m_animations.empty()) m_presentation = StartRoutine(Present(m_animations[m_animationIndex]));
}

// Takes the name by value, because the routine outlives the call and `m_animations` may be
// replaced while it waits.
Routine SoundAnimationsDatabase::Present(std::string animation) {
    co_await ShowCard(SkeletonName() + "\n" + animation, titleCanvasTime);
    co_await AnimationEnd{Play(animation)};
    Log::Info("Animation Ended!");
    co_await ShowCard("Animation Finished", titleCanvasTime * kClosingCardShare);
    // This has to stay the last step: it leads to `PresentAnimation`, which stops this very
    // routine before it starts the next.
    if (autoPlay) NextAnimation();
}

Routine SoundAnimationsDatabase::ShowCard(std::string text, float seconds) {
    titleCanvasText->SetText(std::move(text));
    titleCanvasImage->SetActive(true);
    co_await Seconds(seconds);
    titleCanvasImage->SetActive(false);
}

Ref<TrackEntry> SoundAnimationsDatabase::Play(const std::string& animation) {
    if (const auto info = m_skeletonCurrent->GetComponent<SoundAnimationsSceneInfo>()) info->PlaySoundOf(animation);
    skeletonNameText->SetText(SkeletonName());
    animationNameText->SetText(animation);
    // Not looped, since `Present` waits for the animation's end before it goes on.
    return m_skeletonCurrent->SetAnimation(0, animation, false);
}
