// The canvas's ending button, and the endings that it starts.

#include <cmath>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "worlds/common/painting/colouring_world.h"
#include "worlds/common/painting/painting_analytics.h"
#include "worlds/common/painting/screenshot_controller.h"
#include "worlds/common/painting/scrivel_controller.h"
#include "worlds/common/painting/set_canvas_position_depending_on_aspect_ratio.h"

using namespace Engine;

namespace VBSCRIVEL {
namespace {

// Canvas units.
constexpr float kParkingHeight = 400, kParkingX = 660, kOvershoot = 150;

constexpr float kHopSeconds = 0.75f, kRockSeconds = 1.5f;
constexpr float kHopAngle = -30, kRockAngle = 10;

/// The button turns and swells on its way back from the overshoot.
void InsertHop(const Sequence& entry, Ref<RectTransform> button, float atSeconds, float swell) {
    // Insert uses fixed times, so the hop runs alongside the moves that were appended. Starting at
    // 0.66 s, the button swells until 1.035 s and is back to scale 1 at 1.41 s, just when the move
    // home ends.
    constexpr float kHalf = kHopSeconds / 2;
    entry.Insert(atSeconds, Tweens::Rotate(button, kHopAngle, kHopSeconds).Easing(Ease::OutSine))
        .Insert(atSeconds, Tweens::Scale(button, swell, kHalf).Easing(Ease::OutCirc))
        .Insert(atSeconds + kHalf, Tweens::Scale(button, 1, kHalf).Easing(Ease::InCirc));
}

}  // namespace

void ScrivelController::DescribeEnding(Type<ScrivelController>& type) {
    using Self = ScrivelController;
    type.Field("mainCanvas", &Self::mainCanvas);
    type.Field("endingButton", &Self::endingButton);
    type.Field("wholeScreenGoBackButton", &Self::wholeScreenGoBackButton);
    type.Field("makeEndingButtonAppearAfterFirstAction", &Self::makeEndingButtonAppearAfterFirstAction);
    type.Field("endingButtonScaleRectTransform", &Self::endingButtonScaleRectTransform);
    type.Field("endingAnimation", &Self::endingAnimation);
    type.Field("screenshotController", &Self::screenshotController);
    type.Field("postcardScrivelZoneTransform", &Self::postcardScrivelZoneTransform);
    type.Field("sharedEndingAddresses", &Self::sharedEndingAddresses);
    type.Field("endingsPool", &Self::endingsPool);
    type.Field("canvasesToHideOnEnding", &Self::canvasesToHideOnEnding);
    type.Field("onEndingClickedSound", &Self::onEndingClickedSound);
    type.Field("endingButtonEnteringSound", &Self::endingButtonEnteringSound);
    type.Field("endingButtonJumpSound", &Self::endingButtonJumpSound);
    type.Operation("TweenEndingButtonIfConditionsMet", &Self::TweenEndingButtonIfConditionsMet);
    type.Operation("TakeScreenshotScrivelApp", &Self::TakeScreenshotScrivelApp);
    type.Operation("ResetScrivel", &Self::ResetScrivel);
}

// Runs at the start and again when a postcard's ending finishes. The strokes are taken back even
// if the button is missing or is meant to stay in view.
void ScrivelController::PlaceEndingButtonOutsideScreen() {
    TakeBackStrokes();
    if (!makeEndingButtonAppearAfterFirstAction || !endingButton) return;
    m_endingButtonOnScreen = false;
    const Ref<RectTransform> button = RectTransform::Of(*endingButton);
    const auto placer = button->GetComponent<SetCanvasPositionDependingOnAspectRatio>();
    if (isAppScrivel && placer) placer->SetPosition();
    // Parked above its place for this screen, which the placer has just set.
    const Vec2 home = button->AnchoredPosition();
    // On a colouring page a home of (0, -60) is parked at (0, 340). On a postcard only x changes,
    // to 660, and the height is kept.
    button->SetAnchoredPosition(isAppScrivel ? home + Vec2(0, kParkingHeight) : Vec2(kParkingX, home.y));
    // Stops an entry or a rocking still under way, which would go on changing the parked button.
    Tweens::Kill(button);
}

// Brings the button in once per parking: the entry sets m_endingButtonOnScreen, and further calls
// do nothing until it is cleared again. During an ending the button stays away.
void ScrivelController::TweenEndingButtonIfConditionsMet() {
    if (makeEndingButtonAppearAfterFirstAction && !m_endingButtonOnScreen && !m_inEnding) TweenEndingButtonToScreen();
}

void ScrivelController::TweenEndingButtonToScreen() {
    constexpr float kPostcardRockDelay = 0.2f;
    // Set before the entry starts, so a second call during the delay or the fall doesn't restart
    // it.
    m_endingButtonOnScreen = true;
    const Ref<RectTransform> button = RectTransform::Of(*endingButton);
    Tweens::Kill(button);
    (isAppScrivel ? DropEndingButton(button) : RollEndingButton(button)).OnComplete(this, [this, button] {
        // The rocking waits for the entry to complete, because the hop turns the same button and
        // the two would fight over its angle.
        Tweens::Rotate(button, kRockAngle, kRockSeconds)
            .Easing(Ease::InOutSine)
            .PingPong()
            .Delay(isAppScrivel ? 0 : kPostcardRockDelay);
    });
}

Sequence ScrivelController::DropEndingButton(Ref<RectTransform> button) {
    constexpr float kDelay = 0.5f, kFallSeconds = 0.66f, kPopSeconds = 0.5f;
    constexpr float kSwell = 1.2f, kPopOvershoot = 3;
    const Ref<RectTransform> pop = endingButtonScaleRectTransform ? endingButtonScaleRectTransform : button;
    // Works back from the parked position, so the button must still stand exactly kParkingHeight
    // above its home. Parked at 340, it gets a home of -60, falls to -210 and rises back to -60.
    const float homeY = button->AnchoredPosition().y - kParkingHeight;
    button->SetLocalEulerAngles({0, 0, 1});

    const Sequence entry = Tweens::NewSequence(button);
    entry.Append(Tweens::MoveAnchoredY(button, homeY - kOvershoot, kFallSeconds).Easing(Ease::Linear))
        .Append(Tweens::MoveAnchoredY(button, homeY, kHopSeconds).Easing(Ease::Linear))
        .Append(Tweens::Scale(pop, pop->LocalScale(), kPopSeconds).Easing(Ease::OutBack, kPopOvershoot));
    InsertHop(entry, button, kFallSeconds, kSwell);
    entry.Delay(kDelay);
    return entry;
}

// The postcard's entry goes sideways from x 660 past the middle to -150, then back to 0, so home
// is always x 0 here. endingButtonScaleRectTransform must be set, as there is no fallback to the
// button.
Sequence ScrivelController::RollEndingButton(Ref<RectTransform> button) {
    constexpr float kDelay = 1.5f, kRollSeconds = 0.8f, kPopSeconds = 0.25f;
    constexpr float kSwell = 1.6f, kPopOvershoot = 2.2f;
    const Ref<RectTransform> pop = endingButtonScaleRectTransform;
    // Read before the part is shrunk to nothing, because the last tween needs it as its target.
    // The part stays hidden until both moves are over at 1.55 s, then pops up within 0.25 s, the
    // delay not counted.
    const Vec3 popScale = pop->LocalScale();
    pop->SetLocalScale(0);
    button->SetLocalEulerAngles({0, 0, kRockAngle});

    const Sequence entry = Tweens::NewSequence(button);
    entry.Append(Tweens::MoveAnchoredX(button, -kOvershoot, kRollSeconds).Easing(Ease::Linear))
        .Append(Tweens::MoveAnchoredX(button, 0, kHopSeconds).Easing(Ease::Linear))
        .Append(Tweens::Scale(pop, popScale, kPopSeconds).Easing(Ease::OutBack, kPopOvershoot));
    InsertHop(entry, button, kRollSeconds, kSwell);
    // On the sequence's time, so that a child who leaves meanwhile hears nothing of a screen that has gone.
    entry.CallAt(kRollSeconds, this, [this] { endingButtonEnteringSound.Play(); })
        .CallAt(kRollSeconds + kHopSeconds, this, [this] { endingButtonJumpSound.Play(); });
    entry.Delay(kDelay);
    return entry;
}

void ScrivelController::PlayEndingAnimation() {
    // exchange returns the old value, so a second tap during an ending leaves at once. The flag
    // falls again in ResetScrivel, or below when there is no animation.
    if (std::exchange(m_inEnding, true)) return;
    EndScrivel();  // another finger may be painting
    StopHint();
    // Seconds rounded to hundredths: 83.456 becomes 8345.6, then 8346, then 83.46.
    Analytics::SendEvent_ScrivelComplete(std::nearbyint((Time::Now() - m_startScrivelTime) * 100) / 100, "");
    onEndingClickedSound.Play();
    if (makeEndingButtonAppearAfterFirstAction) m_endingButtonOnScreen = false;

    if (endingAnimation) {
        if (endingButton) endingButton->interactable = false;
        // A postcard parks its button and takes its strokes back when the animation ends. A
        // colouring page gets an empty callback; there TakeScreenshotScrivelApp takes the strokes
        // back.
        endingAnimation->Play(isAppScrivel ? Callback<>()
                                           : Callback<>(this, &ScrivelController::PlaceEndingButtonOutsideScreen));
    } else {
        // Without an animation there is nothing to wait for, so the canvas is usable again
        // straight away.
        if (mainCanvas) mainCanvas->interactable = true;
        m_inEnding = false;
    }
    if (postcardScrivelZoneTransform) m_strokes.MoveTo(postcardScrivelZoneTransform);
}

void ScrivelController::TakeScreenshotScrivelApp() {
    const auto world = FindComponent<IColouringWorld>();
    const std::optional<PageToColour> page = world ? world->SelectedPage() : std::nullopt;
    // Without a controller, a page or a file name nothing is saved, but the strokes are still
    // taken back below.
    if (screenshotController && page && !page->savedFilename.empty()) {
        screenshotController->TakeSnapshotAndSaveToPath(page->savedFilename, 1);
    } else {
        Log::Error("no snapshot taken");
    }
    // Comes after the capture, so the picture shows the strokes where the ending had put them.
    TakeBackStrokes();
}

// Undoes the move made in PlayEndingAnimation, under the same condition: without a zone the
// strokes never left this transform.
void ScrivelController::TakeBackStrokes() {
    if (postcardScrivelZoneTransform) m_strokes.MoveTo(GetTransform());
}

void ScrivelController::ResetScrivel(bool instantiateZephyroEnding) {
    // Until this is cleared, PlayEndingAnimation returns at once and the ending button cannot come
    // in.
    m_inEnding = false;
    DeletePainting(false);
    // Otherwise the present endingAnimation stays and serves the next painting too.
    if (instantiateZephyroEnding) LoadZephyroEndingAnimation();
}

void ScrivelController::LoadZephyroEndingAnimation() {
    // With three endings, the fourth call finds the pool empty and swaps all three back in. The
    // one shown last is among them, so it can come twice in a row. If both lists are empty, no
    // ending is loaded.
    if (endingsPool.empty()) endingsPool.swap(m_shownEndings);
    if (endingsPool.empty()) return;
    const auto picked = endingsPool.begin() + Random::Index(endingsPool.size());
    // Copied before the erase, which invalidates the iterator.
    m_shownEndings.push_back(*picked);
    endingsPool.erase(picked);
    // The two parts are simply joined, so sharedEndingAddresses has to end with its own slash.
    QY::AddressablesManager::LoadAssetAsync<Template>(sharedEndingAddresses + m_shownEndings.back()->RuntimeValue(),
                                                      {this, &ScrivelController::OnEndingAnimationLoaded});
}

void ScrivelController::OnEndingAnimationLoaded(AssetRef<Template> loaded) {
    endingAnimation = Instantiate(loaded)->GetComponent<ScrivelPlayAnimationBase>();
    // A template without this component leaves endingAnimation empty, and PlayEndingAnimation then
    // takes its path without an animation.
    if (!endingAnimation) return;
    endingAnimation->GetTransform().SetPosition(Vec3(0));
    if (const auto ending = endingAnimation->GetComponent<ILoadedEnding>()) {
        const Ref<Transform> card =
            scrivelZoneCollider2D ? Ref<Transform>(scrivelZoneCollider2D->GetTransform()) : GetTransform().Child(0);
        // The card is the touch zone's transform or, without a zone, this object's first child.
        ending->Attach(canvasesToHideOnEnding, Owner(), card);
    }
}

}  // namespace VBSCRIVEL
