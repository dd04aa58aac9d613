/*
 * Plays the ending of a finished postcard and then clears the table for a new one. Play slides the
 * card away and covers the screen, PlaySceneEnding runs the mailbox scene on one timed sequence,
 * and StartNewGame covers the screen again, resets the canvas and destroys this object. The swaps
 * between scene and canvas happen while fadeCanvas is opaque, so the child does not see them. The
 * card's position is stored in Play and used again at the reset.
 */
#include "worlds/zephyro/menus_and_minigames/postcard/postcard_zephyro_ending_animation.h"

#include "engine/tween/tweens.h"
#include "framework/sound/sm_loop_sound.h"
#include "worlds/common/painting/scrivel_controller.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Seconds, from the tap on the ending button.
constexpr float kToolsFade = 0.33f, kCardSlide = 0.8f, kBeforeFadeIn = 0.6f, kFadeIn = 0.5f;
constexpr float kCardSlideDistance = 38;  ///< units to the right: off every screen

// Seconds, from the moment that the mailbox shows.
constexpr float kFirstWait = 0.1f, kFadeOut = 0.4f, kEnvelopeFlight = 2.1f;
// These times are tied together: the envelope sets off at 0.1 + 0.4 and flies for 2.1 seconds, so
// it lands at 2.6, just when the flag (2.2 + 0.4) is up. Change one and the others must follow.
constexpr float kFlagRises = 2.2f, kFlagSeconds = 0.4f, kLetterLands = 2.6f, kLetterGrows = 0.33f;
// The celebration begins when the letter has grown: 2.6 + 0.33 = 2.93. The mailbox sound starts
// 0.3 seconds before the landing.
constexpr float kCelebrates = 2.93f, kEnvelopeOnMailbox = 2.3f;
constexpr float kTurnSeconds = 1, kJumpSeconds = 1.7f, kJumpPower = 2.5f, kAfterCelebration = 1;
constexpr int kJumps = 3;
constexpr float kFlagDownAngle = 90;

// The ambiance, in volume and seconds.
constexpr float kAmbianceVolume = 0.6f, kAmbianceSmoothing = 0.5f, kAmbianceFadeOut = 0.8f;

// Back to a new card.
constexpr float kBeforeCover = 0.05f, kCover = 0.75f, kBeforeUncover = 0.2f, kUncover = 0.5f;

}  // namespace

void PostcardZephyroEndingAnimation::Describe(Type<PostcardZephyroEndingAnimation>& type) {
    using Self = PostcardZephyroEndingAnimation;
    type.Field("parent", &Self::parent);
    type.Field("sceneGroup", &Self::sceneGroup).Required();
    type.Field("fadeCanvas", &Self::fadeCanvas).Required();
    type.Field("bezierFollower", &Self::bezierFollower);
    type.Field("letterPlacedGroup", &Self::letterPlacedGroup).Required();
    type.Field("carTransform", &Self::carTransform);
    type.Field("starParticles", &Self::starParticles);
    type.Field("mailboxRedFlag", &Self::mailboxRedFlag).Required();
    type.Field("rotateCarInsteadOfJumping", &Self::rotateCarInsteadOfJumping);
    type.Field("backgroundAmbianceSound", &Self::backgroundAmbianceSound);
    type.Field("envelopeFallingSound", &Self::envelopeFallingSound);
    type.Field("envelopeOnMailboxSound", &Self::envelopeOnMailboxSound);
    type.Field("jumpSound", &Self::jumpSound);
    type.Field("objectsToDesactivate", &Self::objectsToDesactivate);
    type.Field("canvasToHide", &Self::canvasToHide);
    type.Field("postcard", &Self::postcard);
    type.Operation("TestPlay", &Self::TestPlay);
    type.Operation("PlaySceneEnding", &Self::PlaySceneEnding);
    type.Operation("StartNewGame", &Self::StartNewGame);
}
ENGINE_REGISTER(PostcardZephyroEndingAnimation);

void PostcardZephyroEndingAnimation::Attach(std::vector<Ref<CanvasGroup>> canvasesToHide,
                                            Ref<SceneObject> objectToDeactivate, Ref<Transform> card) {
    AssignCanvasToHide(std::move(canvasesToHide));
    AssignObjectsToDesactivate({objectToDeactivate});
    postcard = card;
}

void PostcardZephyroEndingAnimation::Start() {
    // Without a parent set in the scene, the first child is taken as the one to hide until Play.
    if (!parent) parent = GetTransform().Child(0);
    if (!bezierFollower) bezierFollower = GetComponentInChildren<FollowBezierCurveBase>(Inactive::Include);
    if (parent) parent->SetActive(false);
    // Only x is remembered and later used for the whole scale, so the letter should be scaled
    // evenly. At 0.8 it shrinks to 0 here and grows back to 0.8 when the envelope lands.
    m_letterScale = letterPlacedGroup->LocalScale().x;
    letterPlacedGroup->SetLocalScale(0);
    if (bezierFollower) bezierFollower->position = 0;
    mailboxRedFlag->SetLocalEulerAngles({0, 0, kFlagDownAngle});
}

void PostcardZephyroEndingAnimation::OnDestroy() {
    // A child who leaves in the middle takes the wind with her.
    if (m_ambLoopSound) m_ambLoopSound->Stop(true, kAmbianceFadeOut);
}

void PostcardZephyroEndingAnimation::Play(Callback<> onFinished) {
    fadeCanvas->interactable = false;
    m_onFinished = std::move(onFinished);
    if (parent) parent->SetActive(true);
    sceneGroup->SetActive(false);
    // Must be read before SlideCardAway moves the card; both the slide and StartNewGame return it
    // to this place.
    if (postcard) m_postcardStartPos = postcard->Position();
    for (const Ref<CanvasGroup>& group : canvasToHide) Tweens::Fade(group, 0, kToolsFade).Easing(Ease::InSine);
    SlideCardAway();
    // The cover is complete 1.1 seconds after the call (0.6 + 0.5). By then the tools have faded,
    // at 0.33, and the card is gone, at 0.8, so the scene changes behind an opaque canvas.
    Tweens::NewSequence(this)
        .Wait(kBeforeFadeIn)
        .Append(Tweens::Fade(fadeCanvas, 1, kFadeIn).Easing(Ease::InOutSine))
        .Call(this, &PostcardZephyroEndingAnimation::PlaySceneEnding);
}

void PostcardZephyroEndingAnimation::SlideCardAway() {
    if (!postcard) return;
    const Ref<Transform> card = postcard;
    const Vec3 home = m_postcardStartPos;
    Tweens::MoveX(card, home.x + kCardSlideDistance, kCardSlide).Easing(Ease::InBack).OnComplete(this, [card, home] {
        // Hidden first and moved home second, so the card does not flash up at its old place.
        card->SetActive(false);
        card->SetPosition(home);
    });
}

void PostcardZephyroEndingAnimation::PlaySceneEnding() {
    sceneGroup->SetActive(true);
    fadeCanvas->interactable = true;
    for (const Ref<SceneObject>& object : objectsToDesactivate)
        if (object) object->SetActive(false);

    envelopeFallingSound.Play();
    m_ambLoopSound = backgroundAmbianceSound.PlayAsLoopSound(0, 1, kAmbianceSmoothing, true);
    if (m_ambLoopSound) m_ambLoopSound->SetTargetVolume(kAmbianceVolume);

    // The later sounds go by the sequence, and are not heard if the child leaves first.
    const Sequence ending = Tweens::NewSequence(this);
    // CallAt and Insert take seconds from the start of the sequence, not from the step before, so
    // steps may overlap and their order in the code does not set their order in time.
    ending.CallAt(kEnvelopeOnMailbox, this, [this] { envelopeOnMailboxSound.Play(); });
    ending.Insert(kFirstWait, Tweens::Fade(fadeCanvas, 0, kFadeOut).Easing(Ease::InOutSine));
    if (bezierFollower) {
        const Ref<FollowBezierCurveBase> envelope = bezierFollower;
        ending.Insert(kFirstWait + kFadeOut, Tweens::Between(envelope, 0.f, 1.f, kEnvelopeFlight, [envelope](float t) {
                                                 envelope->position = t;
                                             }).Easing(Ease::OutSine));
    }
    ending.Insert(kFlagRises, Tweens::RotateLocal(mailboxRedFlag, 0, kFlagSeconds).Easing(Ease::InOutCirc));
    ending.CallAt(kLetterLands, this, [this] {
        if (starParticles) starParticles->Play();
    });
    ending.Insert(kLetterLands, Tweens::Scale(letterPlacedGroup, m_letterScale, kLetterGrows).Easing(Ease::OutSine));
    // Celebrate returns how long it takes, which sets the end: 2.93 + 1.7 + 1 = 5.63 seconds with
    // jumps, 4.93 with a turn and 3.93 without a car.
    const float celebration = Celebrate(ending, kCelebrates);
    ending.CallAt(kCelebrates + celebration + kAfterCelebration, this, [this] {
        // The caller is told first, since StartNewGame ends by destroying this object.
        m_onFinished();
        StartNewGame();
    });
}

float PostcardZephyroEndingAnimation::Celebrate(const Sequence& ending, float atSeconds) {
    if (!carTransform) return 0;
    if (const auto character = carTransform->GetComponentInChildren<CarCharacterAnimation>(Inactive::Include))
        ending.CallAt(atSeconds, character, [character] { character->goodFeedbackSound.Play(); });
    if (rotateCarInsteadOfJumping) {
        // A full turn of 360 degrees, so the car ends up facing as it did before.
        ending.Insert(atSeconds,
                      Tweens::RotateByWorld(carTransform, {0, 0, -360}, kTurnSeconds).Easing(Ease::InOutCirc));
        return kTurnSeconds;
    }
    // The jump's goal is the car's own position, so it lands where it began; three jumps in 1.7
    // seconds give each about 0.57.
    ending.Insert(
        atSeconds,
        Tweens::Jump(carTransform, carTransform->Position(), kJumpPower, kJumps, kJumpSeconds).Easing(Ease::Linear));
    return kJumpSeconds;
}

void PostcardZephyroEndingAnimation::StartNewGame() {
    fadeCanvas->interactable = false;
    if (m_ambLoopSound) m_ambLoopSound->Stop(true, kAmbianceFadeOut);
    // Dropping the reference keeps OnDestroy from stopping the same sound a second time.
    m_ambLoopSound = {};
    const Ref<VBSCRIVEL::ScrivelController> canvas = VBSCRIVEL::ScrivelController::Instance();
    if (!canvas) return;
    canvas->StopHint();
    // The cover is full after 0.8 seconds (0.05 + 0.75), which is when the reset runs. Uncovering
    // ends at 1.5, and only then do the tutorial and the ending button come back.
    Tweens::NewSequence(this)
        .Wait(kBeforeCover)
        .Append(Tweens::Fade(fadeCanvas, 1, kCover).Easing(Ease::InOutSine))
        .Call(this,
              [this, canvas] {
                  // Undoes Play's fade in one step; the opaque canvas hides the jump.
                  for (const Ref<CanvasGroup>& group : canvasToHide) group->alpha = 1;
                  for (const Ref<SceneObject>& object : objectsToDesactivate)
                      if (object) object->SetActive(true);
                  canvas->ResetScrivel(true);
                  if (postcard) {
                      // The card was left inactive by SlideCardAway, so it needs both its place
                      // and its visibility back.
                      postcard->SetPosition(m_postcardStartPos);
                      postcard->SetActive(true);
                  }
                  sceneGroup->SetActive(false);
              })
        .Wait(kBeforeUncover)
        .Append(Tweens::Fade(fadeCanvas, 0, kUncover).Easing(Ease::InOutSine))
        .Call(this, [this, canvas] {
            if (canvas->tutorialController) canvas->tutorialController->StartTutorial(false);
            if (canvas->endingButton) canvas->endingButton->interactable = true;
            // Comes last because nothing here may run after it; this object serves for one ending
            // only.
            Destroy(Owner());
        });
}

}  // namespace ZEPHYRO
