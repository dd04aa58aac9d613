/*
 * Runs the colour bubble game as a loop of rounds: colour the shark and the bubbles, let the
 * player burst the matching ones, have the shark eat them, then celebrate and start again.
 * LaunchNewGame sets a round up, OnTouchBegan queues matching bubbles in m_currentEatingBubbles,
 * and Update starts the shark on that queue when it is idle. Each bite leads to the next bubble,
 * back to the shark's place, or to PlayEndingAnimation once m_colorsLeft is down to zero. Flags
 * for eating, returning, spinning and the ending keep these animations from overlapping, and a
 * hint timer runs beside them.
 */
#include "worlds/marisel/minigames/bubbles/minigame_bubbles_controller.h"

#include "components/looks/hue_controllers.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_manager_settings.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/scenery/animate_on_player_trigger_entered.h"
#include "worlds/marisel/map/score/map_counter.h"
#include "worlds/marisel/map/score/score_adder.h"
#include "worlds/marisel/minigames/bubbles/minigame_bubble_spawned.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kFirstGameDelay = 2;  // seconds
constexpr float kSharkOffstage = 50;  // world units either side of its place
constexpr float kSharkFirstEntrySeconds = 1.5f, kSharkFirstEntryDelay = 2;
constexpr float kStainRock = 7.5f, kStainRockSeconds = 1;  // degrees either way
constexpr float kBubbleStagger = 0.2f;                     // seconds between bubbles growing back
constexpr float kThoughtOpenSeconds = 1, kThoughtOpenDelay = 1, kThoughtCloseSeconds = 0.4f;
constexpr float kSharkReturnSeconds = 1;
// The timer starts below zero, so a limit of 10 s, for instance, gives a hint after 12.
constexpr float kHintAfterNewGame = -2;  // the next hint comes this much later than usual
constexpr float kTapRadius = 1;          // world units
constexpr float kFallingSoundDelay = 0.2f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kPulseScale = 1.5f, kPulseSeconds = 0.4f;
constexpr float kBeforeApproach = 0.15f, kApproachSeconds = 0.75f, kBeforeBite = 0.15f;
constexpr float kBiteShrinkSeconds = 0.1f, kMouthReopenDelay = 0.4f;
constexpr float kEndingPause = 0.5f, kLeftBubblesBurstDelay = 0.25f, kEndingSpinSeconds = 0.75f;
constexpr float kLeaveSeconds = 1, kNextGamePause = 0.15f;
constexpr float kHintFadeSeconds = 0.5f, kHintDelay = 0.1f, kHintPressScale = 0.85f;
constexpr float kEyeStillDistance = 2, kEyeSmoothSeconds = 0.2f;

}  // namespace

void MinigameBubblesControllerV2::BubbleColors::Describe(Type<BubbleColors>& type) {
    using Self = BubbleColors;
    type.Field("id", &Self::id);
    type.Field("stainColor", &Self::stainColor);
    type.Field("sharkColor", &Self::sharkColor);
    type.Field("sharkColorDetails", &Self::sharkColorDetails);
    type.Field("hue", &Self::hue);
    type.Field("saturation", &Self::saturation);
    type.Field("brightnessCorrection", &Self::brightnessCorrection);
    type.Field("timer", &Self::timer);
}

void MinigameBubblesControllerV2::Describe(Type<MinigameBubblesControllerV2>& type) {
    using Self = MinigameBubblesControllerV2;
    type.Field("coinsSpawner", &Self::coinsSpawner);
    type.Field("minigameCounter", &Self::minigameCounter);
    type.Field("m_insideBubblesPath", &Self::m_insideBubblesPath);
    type.Field("requestedSpritesNames", &Self::requestedSpritesNames).Required();
    type.Field("m_shark", &Self::m_shark).Required();
    type.Field("m_sharkRenderer", &Self::m_sharkRenderer).Required();
    type.Field("m_sharkExtraSvgs", &Self::m_sharkExtraSvgs);
    type.Field("m_sharkColors", &Self::m_sharkColors).Required();
    type.Field("m_sharkSVG_default", &Self::m_sharkSVG_default).Required();
    type.Field("m_sharkSVG_openMouth", &Self::m_sharkSVG_openMouth).Required();
    type.Field("m_sharkEye", &Self::m_sharkEye);
    type.Field("m_sharkEyeForce", &Self::m_sharkEyeForce);
    type.Field("m_sharkEyes", &Self::m_sharkEyes);
    type.Field("m_thinkingBubbles", &Self::m_thinkingBubbles).Required();
    type.Field("m_requestedSpriteRenderer", &Self::m_requestedSpriteRenderer).Required();
    type.Field("m_bubbles", &Self::m_bubbles).Required();
    type.Field("colors", &Self::colors).Required();
    type.Field("m_soundIncorrectClick", &Self::m_soundIncorrectClick);
    type.Field("m_soundGameFinished", &Self::m_soundGameFinished);
    type.Field("m_soundFallingObject", &Self::m_soundFallingObject);
    type.Field("m_soundsSharkBite", &Self::m_soundsSharkBite);
    type.Field("firstColorRequested", &Self::firstColorRequested);
    type.Field("firstBubbleColors", &Self::firstBubbleColors);
    type.Field("tutorialGroup", &Self::tutorialGroup);
    type.Field("tutorialFinger", &Self::tutorialFinger);
    type.Field("m_timeToShowTutorial", &Self::m_timeToShowTutorial);
    type.Field("m_firstShowTutorialTime", &Self::m_firstShowTutorialTime);
}
ENGINE_REGISTER(MinigameBubblesControllerV2);

void MinigameBubblesControllerV2::Start() {
    allowTouch = true;
    QY::TouchManager::AddTouchListener(this);
    StartRoutine(BlockPlayerMovementAsync());
    m_isPlayingEnding = false;
    if (tutorialFinger && tutorialGroup) {
        m_fingerStartScale = tutorialFinger->GetTransform().LocalScale();
        tutorialFinger->color = Color(1, 1, 1, 0);
        tutorialGroup->SetActive(false);
    }
    m_requestedSpriteRenderer->GetTransform().SetLocalEulerAngles({0, 0, -kStainRock});
    Tweens::RotateLocal(&m_requestedSpriteRenderer->GetTransform(), kStainRock, kStainRockSeconds)
        .Easing(Ease::InOutSine)
        .PingPong();
    // Both lists run parallel to m_bubbles. The first is sized only here, so m_bubbles must not
    // grow after Start.
    m_isSameAsRequestedColors.assign(m_bubbles.size(), false);
    m_isConsumed.assign(m_bubbles.size(), false);
    m_thinkingBubbles->SetLocalScale(Vec3(0));
    // The shark's bite also shrinks this transform, while ResetBubble regrows the one of
    // bubbleRenderer; a bubble comes back to full size only if both are the same object.
    for (const auto& bubble : m_bubbles) bubble->GetTransform().SetLocalScale(Vec3(0));

    Transform& shark = m_shark->GetTransform();
    m_sharkStartPos = shark.Position();
    if (m_sharkEye) m_eyeStartLocalPos = m_sharkEye->LocalPosition();
    // The shark enters from the left and leaves to the right: with its place at x = 3 it waits at
    // -47 and exits to 53.
    m_sharkEndPos = m_sharkStartPos + Vec3(kSharkOffstage, 0, 0);
    m_sharkOutsidePos = m_sharkStartPos - Vec3(kSharkOffstage, 0, 0);
    shark.SetPosition(m_sharkOutsidePos);
    Tweens::Move(&shark, m_sharkStartPos, kSharkFirstEntrySeconds).Easing(Ease::InOutSine).Delay(kSharkFirstEntryDelay);

    if (!minigameCounter) minigameCounter = GetComponentInChildren<MinigameCounter>(Inactive::Include);
    if (!minigameCounter) minigameCounter = Owner().AddComponent<MinigameCounter>();
    // Part of the wait is credited in advance, so the first hint is due after
    // m_firstShowTutorialTime. With limits of 10 and 4 seconds, say, the timer starts at 6.
    m_tutorialTimer = m_timeToShowTutorial - m_firstShowTutorialTime;
    StartRoutine(LaunchFirstGameAsync(kFirstGameDelay));
}

void MinigameBubblesControllerV2::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

// Picks a picture at random and hands it to the bubbles when the load completes, which can be
// after they have started to grow. With no names listed the earlier picture stays.
void MinigameBubblesControllerV2::LoadRequestedSprite(bool reportFailure) {
    if (requestedSpritesNames.empty()) return;
    const std::string address = m_insideBubblesPath + Random::Pick(requestedSpritesNames);
    QY::AddressablesManager::OnAddressFailed onError;
    if (reportFailure) {
        onError = {this, [this](const std::string&) { Log::Error("Could not load sprite ({})", Path()); }};
    }
    QY::AddressablesManager::LoadAssetAsync<Sprite>(address,
                                                    {this,
                                                     [this](AssetRef<Sprite> sprite) {
                                                         m_requestedSprite = sprite;
                                                         for (const auto& bubble : m_bubbles) {
                                                             if (bubble->insideObjectRenderer) {
                                                                 bubble->insideObjectRenderer->sprite = sprite;
                                                             }
                                                         }
                                                     }},
                                                    onError);
}

// Regrows the bubbles one after another and counts those in the requested colour. m_requestedColor
// must be set before the call, since the matches are judged against it.
void MinigameBubblesControllerV2::ResetBubblesAndCount(const std::function<void(int)>& colour) {
    m_colorsLeft = 0;
    const auto settings = QY::SoundManager::Settings();
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        MinigameBubbleSpawned& bubble = *m_bubbles[i];
        // Colouring comes before the comparison below, which would otherwise judge the hue of the
        // previous round.
        colour(static_cast<int>(i));
        // Bubble i waits 0.2 * i seconds: the fifth, i = 4, starts at 0.8 and has grown by 1.8.
        const float delay = kBubbleStagger * static_cast<float>(i);
        if (settings) settings->PlayOpenPositivePopupSoundWithDelay(delay);
        bubble.ResetBubble(delay, true);
        // Exact float comparison works because both hues are copied unchanged from the colors
        // list. Two colours with the same hue count as a match even if their saturation differs,
        // and a bubble without a hue controller never matches.
        m_isSameAsRequestedColors[i] = bubble.hueController && bubble.hueController->hue == m_requestedColor.hue;
        if (m_isSameAsRequestedColors[i]) ++m_colorsLeft;
    }
}

// Plays the authored opening round if firstColorRequested names a known colour, and an ordinary
// random round if not. Since the loop does not stop at a match, the last entry with that id wins.
Routine MinigameBubblesControllerV2::LaunchFirstGameAsync(float timeToWait) {
    co_await Seconds(timeToWait);
    const BubbleColors* first = nullptr;
    for (const auto& color : colors) {
        if (color.id == firstColorRequested) first = &color;
    }
    if (!first) {
        LaunchNewGame(true, true);
        co_return;
    }
    LoadRequestedSprite(false);
    m_requestedColor = *first;
    m_requestedSpriteRenderer->color = m_requestedColor.stainColor;
    ResetBubblesAndCount([this](int i) {
        const auto& hue = m_bubbles[i]->hueController;
        // Bubbles beyond the end of firstBubbleColors keep the hue they already have.
        if (!hue || static_cast<size_t>(i) >= firstBubbleColors.size()) return;
        const auto named = std::ranges::find(colors, firstBubbleColors[i], &BubbleColors::id);
        // Tested here because SetColorValuesFromId would give an unknown id a random colour; this
        // way the bubble keeps its own.
        if (named != colors.end()) SetColorValuesFromId(firstBubbleColors[i], *hue);
    });
    // The colours and bubbles are already set, so the round must not draw new ones; as the first
    // game it also leaves the entry tween and the hint timer from Start alone.
    LaunchNewGame(false, true);
}

// Sets up a round. setRequestedColors draws a new colour and picture and resets the bubbles;
// isFirstGame skips the shark's return, because Start has already launched its entry.
void MinigameBubblesControllerV2::LaunchNewGame(bool setRequestedColors, bool isFirstGame) {
    if (minigameCounter) minigameCounter->StartNewGame();
    m_isPlayingEnding = false;
    m_sharkIsEatingFood = false;
    // Comes first among the colour steps, as the shark and the bubbles below are painted from
    // m_requestedColor.
    if (setRequestedColors) SetRequestedValues();
    m_isConsumed.assign(m_bubbles.size(), false);

    for (size_t i = 0; i < m_sharkColors->ColorsToChange.size(); ++i) {
        // Entry 0 takes the main colour and the remaining entries the detail colour; UpdateColors
        // is called once all of them are filled in.
        m_sharkColors->ColorsToChange[i].newColor =
            i == 0 ? m_requestedColor.sharkColor : m_requestedColor.sharkColorDetails;
    }
    for (const auto& part : m_sharkExtraSvgs) part->color = m_requestedColor.sharkColorDetails;
    m_sharkColors->UpdateColors();

    if (setRequestedColors && !m_bubbles.empty()) {
        const int count = static_cast<int>(m_bubbles.size());
        // Two draws that may coincide, so one or two bubbles are given the requested colour on
        // purpose. With six bubbles, a = 2 and b = 2 leaves one certain match.
        const int a = Random::Range(0, count), b = Random::Range(0, count);
        ResetBubblesAndCount([this, a, b](int i) {
            if (const auto& hue = m_bubbles[i]->hueController) SetColorValuesToRenderer(*hue, i == a || i == b);
        });
    }
    Tweens::Scale(m_thinkingBubbles, Vec3(1), kThoughtOpenSeconds)
        .Easing(Ease::InOutSine)
        .Delay(kThoughtOpenDelay)
        .OnComplete(this, [this] { m_isPlayingEnding = false; });
    if (!isFirstGame) {
        Tweens::Move(&m_shark->GetTransform(), m_sharkStartPos, kSharkReturnSeconds).Easing(Ease::OutSine);
        m_tutorialTimer = kHintAfterNewGame;
    }
    m_sharkEyeTargetLocalPos = Vec3(0);
}

// With no colours listed, the request keeps its previous colour and a new picture is still loaded.
void MinigameBubblesControllerV2::SetRequestedValues() {
    LoadRequestedSprite(true);
    if (colors.empty()) return;
    m_requestedColor = Random::Pick(colors);
    m_requestedSpriteRenderer->color = m_requestedColor.stainColor;
}

// The fields are filled before SetShaderValues is called without arguments. The hue stored here is
// also what ResetBubblesAndCount compares.
void MinigameBubblesControllerV2::ApplyColor(const BubbleColors& color, HueSpriteController& hueController) {
    hueController.hue = color.hue;
    hueController.saturation = color.saturation;
    hueController.valueCorrection = color.brightnessCorrection;
    hueController.SetShaderValues();
}

void MinigameBubblesControllerV2::SetColorValuesToRenderer(HueSpriteController& hueController, bool sameAsRequested) {
    if (sameAsRequested) {
        hueController.hue = m_requestedColor.hue;
        hueController.saturation = m_requestedColor.saturation;
        hueController.valueCorrection = m_requestedColor.brightnessCorrection;
        hueController.SetShaderValues();
        return;
    }
    // The draw includes the requested colour, so more bubbles than the two chosen ones can match;
    // the count is taken afterwards and includes them.
    if (!colors.empty()) ApplyColor(Random::Pick(colors), hueController);
}

void MinigameBubblesControllerV2::SetColorValuesFromId(const std::string& colorCode,
                                                       HueSpriteController& hueController) {
    if (colors.empty()) return;
    const auto named = std::ranges::find(colors, colorCode, &BubbleColors::id);
    // An unknown id falls back to a random colour, so the bubble is coloured either way.
    ApplyColor(named != colors.end() ? *named : Random::Pick(colors), hueController);
}

// A tap bursts the bubble it hits, matching or not, and a tap on the shark makes it spin. A bubble
// is recognised by the object that owns the hit collider, so the collider has to sit on the
// bubble's own object.
void MinigameBubblesControllerV2::OnTouchBegan(Vec3 worldPos) {
    const PhysicsHit hit = Physics::CircleCast(Vec2(worldPos.x, worldPos.y), kTapRadius, Vec2(0), 0);
    if (!hit) return;
    const SceneObject& hitObject = hit.collider->Owner();
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        MinigameBubbleSpawned& bubble = *m_bubbles[i];
        if (&bubble.Owner() != &hitObject) continue;
        if (m_isSameAsRequestedColors[i]) {
            // Counts at the tap, not at the bite. The burst switches the bubble's collider off,
            // which keeps a second tap from counting it again.
            --m_colorsLeft;
            // The object is left in place, because the shark still has to come and eat it.
            if (!bubble.exploded) bubble.ExplodeInternal(false);
            m_currentEatingBubbles.push_back(m_bubbles[i]);
        } else {
            // A wrong bubble drops its object and is not queued, so the shark ignores it and the
            // count stays as it was.
            if (!bubble.exploded) bubble.ExplodeInternal(true);
            QY::SoundManager::PlaySound(m_soundIncorrectClick, false, true);
            QY::SoundManager::PlaySoundWithDelay(m_soundFallingObject, kFallingSoundDelay, true, false, true);
        }
        // Marked for either kind of bubble; the hint uses it to pass over the ones already burst.
        m_isConsumed[i] = true;
        StopTutorial();
        break;
    }
    // No spin while the shark is eating or already turning; m_sharkRotating is cleared by the
    // spin's completion callback.
    if (!m_sharkRotating && !m_sharkIsEatingFood && &m_sharkRenderer->Owner() == &hitObject) SpinShark();
}

void MinigameBubblesControllerV2::SpinShark() {
    m_sharkRotating = true;
    QY::Tween::LaunchRotationZ(m_sharkRenderer, 360, kSpinSeconds, {this, [this] { m_sharkRotating = false; }})
        .Easing(Ease::InOutSine);
    if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
}

void MinigameBubblesControllerV2::OnTouchUpdated(Vec3 worldPos) {
    if (m_isPlayingEnding || !m_sharkEye) return;
    const Vec3 finger(worldPos.x, worldPos.y, GetTransform().Position().z);
    const Vec3 toFinger = finger - m_sharkEye->Position();
    // Near the eye the direction would swing wildly with small finger moves, so within 2 units the
    // last target is kept.
    if (Length(toFinger) <= kEyeStillDistance) return;
    m_eyeDirectionVector = Normalized(toFinger);
    // The eye is offset by a fixed length along the direction. With the finger 3 right and 4 up on
    // the same plane, the direction is (0.6, 0.8), and a force of 0.5 moves the eye by (0.3, 0.4).
    m_sharkEyeTargetLocalPos =
        Vec3(m_eyeStartLocalPos.x + m_sharkEyeForce * m_eyeDirectionVector.x,
             m_eyeStartLocalPos.y + m_sharkEyeForce * m_eyeDirectionVector.y, m_eyeStartLocalPos.z);
}

void MinigameBubblesControllerV2::Update() {
    UpdateSharkAnimation();
    // Time counts while no hint is showing and no ending is playing. A tap restarts nothing here,
    // so the wait is measured from the last hint or the new round, not from the last touch.
    if (tutorialGroup && !tutorialGroup->ActiveSelf() && !m_isPlayingEnding) {
        m_tutorialTimer += Time::Delta();
        if (m_tutorialTimer > m_timeToShowTutorial) {
            for (size_t i = 0; i < m_bubbles.size(); ++i) {
                // Points at the first bubble that matches and has not been burst.
                if (!m_isSameAsRequestedColors[i] || m_isConsumed[i]) continue;
                const Vec3 at = m_bubbles[i]->GetTransform().Position();
                if (at != Vec3(0)) PlayTutorial(at);
                break;
            }
            // Reset even if no bubble qualified, so the search is repeated after another full wait
            // and not on the next frame.
            m_tutorialTimer = 0;
        }
    }
    if (m_sharkEye) {
        // m_eyeSpeed is the velocity SmoothDamp carries from frame to frame, so it has to stay a
        // member.
        m_sharkEye->SetLocalPosition(SmoothDamp(m_sharkEye->LocalPosition(), m_sharkEyeTargetLocalPos, m_eyeSpeed,
                                                kEyeSmoothSeconds, Time::Delta()));
    }
}

void MinigameBubblesControllerV2::UpdateSharkAnimation() {
    // Starts a meal only from rest. Bubbles tapped while the shark is eating or swimming back stay
    // queued and are picked up later.
    if (m_sharkIsEatingFood || m_returningToStart || m_currentEatingBubbles.empty()) return;
    OpenMouth();
    PlaySharkEatBubbleAnimation();
}

void MinigameBubblesControllerV2::OpenMouth() { m_sharkRenderer->sprite = m_sharkSVG_openMouth; }

// Eats the bubble at the front of the queue, which must not be empty. The bite falls 0.15 + 0.75 +
// 0.15 = 1.05 s after the call, and its callback decides what the shark does next.
void MinigameBubblesControllerV2::PlaySharkEatBubbleAnimation() {
    m_sharkIsEatingFood = true;
    const auto bubble = m_currentEatingBubbles.front();
    m_currentEatingBubbles.pop_front();
    // The id is built from the bubble's handle, so the kill at the bite ends this bubble's pulse
    // and leaves other tweens running.
    const std::string pulseId = "bubble_pulse_" + std::to_string(bubble.GetHandle().index);
    Tweens::Scale(&bubble->GetTransform(), Vec3(kPulseScale), kPulseSeconds)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithId(pulseId);
    // Read once, which is enough because the burst has already stopped the bubble's bobbing.
    const Vec3 at = bubble->GetTransform().Position();
    Transform& shark = m_shark->GetTransform();
    Tweens::NewSequence(this)
        .Wait(kBeforeApproach)
        .Append(Tweens::Move(&shark, Vec3(at.x, at.y, shark.Position().z), kApproachSeconds).Easing(Ease::InOutCirc))
        .Wait(kBeforeBite)
        .Call(this, [this, bubble, pulseId] {
            if (!m_soundsSharkBite.empty()) QY::SoundManager::PlayRandomSound(m_soundsSharkBite, false, true);
            m_sharkRenderer->sprite = m_sharkSVG_default;
            // The endless pulse has to end before the shrink starts, or both would drive the same
            // scale.
            Tweens::Kill(pulseId);
            if (bubble) Tweens::Scale(&bubble->GetTransform(), Vec3(0), kBiteShrinkSeconds);
            m_sharkIsEatingFood = false;
            if (!m_currentEatingBubbles.empty()) {
                // The mouth closes at the bite and opens again 0.4 s later, well ahead of the next
                // bite at 1.05 s. The call below raises the eating flag again within this same
                // callback, so Update cannot start a second meal in between.
                StartRoutine(WaitAndOpenMouthAsync(kMouthReopenDelay));
                PlaySharkEatBubbleAnimation();
            } else if (m_colorsLeft < 1) {
                PlayEndingAnimation();
            } else {
                m_returningToStart = true;
                Tweens::Move(&m_shark->GetTransform(), m_sharkStartPos, kApproachSeconds)
                    .Easing(Ease::InOutCirc)
                    .OnComplete(this, [this] { m_returningToStart = false; })
                    .OnKill(this, [this] { m_returningToStart = false; });
            }
        });
}

Routine MinigameBubblesControllerV2::WaitAndOpenMouthAsync(float seconds) {
    co_await Seconds(seconds);
    OpenMouth();
}

// Rewards the player and plays the exit as one sequence: the thought closes at once, the sound and
// the remaining bursts come at 0.5 s, the turn ends at 1.25 and the shark is gone at 2.25. The
// flag lets it run once per round and holds back hints and eye movement until LaunchNewGame clears
// it.
void MinigameBubblesControllerV2::PlayEndingAnimation() {
    if (m_isPlayingEnding) return;
    m_isPlayingEnding = true;
    if (coinsSpawner) coinsSpawner->SpawnRewardCoins();
    Transform& shark = m_shark->GetTransform();
    Tweens::NewSequence(this)
        .Call(this, [this] { Tweens::Scale(m_thinkingBubbles, Vec3(0), kThoughtCloseSeconds).Easing(Ease::InSine); })
        .Wait(kEndingPause)
        .Call(this,
              [this] {
                  QY::SoundManager::PlaySound(m_soundGameFinished, false, true);
                  for (const auto& bubble : m_bubbles) {
                      if (!bubble->exploded) {
                          // The routine belongs to the bubble and not to this controller; the
                          // objects of the unwanted bubbles fall 0.25 s later.
                          bubble->StartRoutine(bubble->ExplodeInternalAfterTimeAsync(true, kLeftBubblesBurstDelay));
                      }
                  }
              })
        .Append(Tweens::RotateBy(&shark, Vec3(0, 0, 360), kEndingSpinSeconds).Easing(Ease::InOutSine))
        .Append(Tweens::Move(&shark, m_sharkEndPos, kLeaveSeconds).Easing(Ease::InCirc))
        .Call(this, &MinigameBubblesControllerV2::SetStartValuesAndStartNewGame);
}

// Moves the unseen shark from the right side to the left, so that it enters again from where it
// first came, and drops whatever state the last round left behind.
void MinigameBubblesControllerV2::SetStartValuesAndStartNewGame() {
    m_shark->GetTransform().SetPosition(m_sharkOutsidePos);
    m_shark->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    m_eyeDirectionVector = Vec3(0);
    m_sharkIsEatingFood = false;
    m_sharkRotating = false;
    // Leftover entries would otherwise be eaten in the next round, when those bubbles may have
    // another colour.
    m_currentEatingBubbles.clear();
    StartRoutine(LaunchNewGameAfterTimeAsync(kNextGamePause));
}

Routine MinigameBubblesControllerV2::LaunchNewGameAfterTimeAsync(float time) {
    co_await Seconds(time);
    LaunchNewGame(true, false);
}

// Shows the finger over a bubble. Does nothing if a hint is already up or either of its parts is
// missing.
void MinigameBubblesControllerV2::PlayTutorial(Vec3 worldPosition) {
    if (!tutorialGroup || !tutorialFinger || tutorialGroup->ActiveSelf()) return;
    Transform& hand = tutorialFinger->GetTransform();
    hand.SetLocalScale(m_fingerStartScale);
    tutorialGroup->GetTransform().SetPosition(worldPosition);
    // The fade runs once and stays, while the press and the movement swing back and forth until
    // they are killed. They share an id so that StopTutorial can end them together.
    Tweens::Fade(tutorialFinger, 1, kHintFadeSeconds)
        .Delay(kHintDelay)
        .Easing(Ease::InOutSine)
        .WithId(tutorialTweensId);
    Tweens::Scale(&hand, Vec3(kHintPressScale), kHintFadeSeconds)
        .Delay(kHintDelay)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithId(tutorialTweensId);
    // The group stands on the bubble, so local zero is the bubble's position and the finger moves
    // between its own offset and the target.
    Tweens::MoveLocal(&hand, Vec3(0), kHintFadeSeconds)
        .Delay(kHintDelay)
        .Easing(Ease::InOutSine)
        .PingPong()
        .WithId(tutorialTweensId);
    tutorialGroup->SetActive(true);
}

// Called on each bubble tap, so it returns early when no hint is showing.
void MinigameBubblesControllerV2::StopTutorial() {
    if (!tutorialGroup || !tutorialGroup->ActiveSelf()) return;
    tutorialGroup->SetActive(false);
    Tweens::Kill(tutorialTweensId);
    // Back to transparent, so the next hint fades in from nothing.
    tutorialFinger->color = Color(1, 1, 1, 0);
}

}  // namespace WX
