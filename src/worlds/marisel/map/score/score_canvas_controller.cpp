/*
 * Plays the progress towards the next product: PlayCoinAnimation queues one gauge value per
 * collected star, and Update works through the queue. For each value Update waits until the gauge
 * is close to the last target, sends a small star across the screen and then moves the gauge.
 * Product changes reach OnProductUnlockedCallback, which raises a flag; the unlocked picture is
 * set when a target of 0 or less comes up. Prepare collects the small stars and resets the state
 * before any of this can play properly. After a quiet spell the canvas group fades out and
 * HideAnimation puts the gauge at rest.
 */
#include "worlds/marisel/map/score/score_canvas_controller.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/score/player_customization_data.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/map/world/game_manager_marisel.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerCustomizationData;

constexpr float kFadeInRate = 1.5f;    // alpha a second
constexpr float kMapFillDelay = 0.8f;  // seconds after a new target before the gauge moves, on a map
// Off the map the timer restarts from here, so hiding comes sooner: with the default timeToHide,
// 3.25 - 0.6 = 2.65 s after a new target, against 3.25 s on a map.
constexpr float kOtherTimerRestart = 0.6f;
constexpr float kHideMargin = 0.25f;
constexpr float kStarTurnSeconds = 1;
constexpr float kStarFadeSeconds = 0.5f;
constexpr float kStarLeaveAt = 0.25f;
constexpr float kStarFlySeconds = 1;
constexpr float kStarShrinkSeconds = 1.5f;

}  // namespace

void ScoreCanvasController::Describe(Type<ScoreCanvasController>& type) {
    using Self = ScoreCanvasController;
    type.Field("uiStarsParent", &Self::uiStarsParent);
    type.Field("starsSpeed", &Self::starsSpeed);
    type.Field("isMap", &Self::isMap);
    type.Field("unlockCanvasGroup", &Self::unlockCanvasGroup);
    type.Field("imageCurrentProductToUnlock", &Self::imageCurrentProductToUnlock);
    type.Field("blueCache", &Self::blueCache);
    type.Field("filledImage", &Self::filledImage);
    type.Field("fillingStep", &Self::fillingStep);
    type.Field("timeToHide", &Self::timeToHide);
    type.Field("delayShowTime", &Self::delayShowTime);
    type.Field("unlockedProductImage", &Self::unlockedProductImage);
    type.Field("nothingToUnlockImage", &Self::nothingToUnlockImage);
    type.Field("paintshopMenuLastProductBoughtRectTransform", &Self::paintshopMenuLastProductBoughtRectTransform);
    type.Field("paintshopMenuLastProductBoughtImage", &Self::paintshopMenuLastProductBoughtImage);
    type.Field("coinTakenSound", &Self::coinTakenSound);
    type.Field("coinUIPlaySound", &Self::coinUIPlaySound);
    type.Field("allowAnimation", &Self::allowAnimation);
}
ENGINE_REGISTER(ScoreCanvasController);

void ScoreCanvasController::SetShown(const Ref<Image>& image, bool shown) {
    if (image) image->Owner().SetActive(shown);
}

void ScoreCanvasController::Start() { StartTask(Prepare()); }

void ScoreCanvasController::OnDestroy() { PlayerCustomizationData::OnProductUnlocked().Remove(this); }

Routine ScoreCanvasController::Prepare() {
    if (unlockCanvasGroup) {
        unlockCanvasGroup->alpha = 0;
        unlockCanvasGroup->blocksRaycasts = false;
        unlockCanvasGroup->Owner().SetActive(false);
    }
    if (uiStarsParent) {
        // Each child becomes a reusable star, and being inactive is what marks it as free for
        // ShowUIStar.
        for (const Ref<Transform>& child : uiStarsParent->Children()) {
            const auto group = child->Owner().GetOrAddComponent<CanvasGroup>();
            group->alpha = 0;
            child->Owner().SetActive(false);
            uiStars.push_back(group);
        }
    }
    // A world opened without its wardrobe has nothing to unlock: the canvas goes on without it.
    co_await Until([] {
        return PlayerCustomizationData::HasInstance() || !Manager::GameManagerMarisel::Instance() ||
               Manager::GameManagerMarisel::Instance()->HasFinishedLoadingWardrobe();
    });
    // The wait also ends when there is no game manager or when its wardrobe has finished loading,
    // so the data may still be null here.
    if (const auto data = PlayerCustomizationData::Instance()) {
        data->UpdateCurrentElementToBuy();
        PlayerCustomizationData::OnProductUnlocked().Add(this, &ScoreCanvasController::OnProductUnlockedCallback);
    }
    if (imageCurrentProductToUnlock) imageCurrentProductToUnlock->Owner().SetName("product_to_unlock");
    m_targetFilledAmount = 0;
    // Stays false until OnProductUnlockedCallback brings an element; until then PlayCoinAnimation
    // queues 0.
    m_hasElementToBuy = false;
    if (!isMap && imageCurrentProductToUnlock && !imageCurrentProductToUnlock->sprite) {
        SetShown(imageCurrentProductToUnlock, false);
        SetShown(nothingToUnlockImage, true);
    }
    currentFilledAmount = 0;
    if (filledImage) filledImage->fillAmount = 0;
    if (unlockedProductImage) {
        unlockedProductImage->sprite = nullptr;
        SetShown(unlockedProductImage, false);
    }
    m_playingUnlockedAnimation = false;
    SetPaintshopLastProductBoughtSprite();
    if (paintshopMenuLastProductBoughtRectTransform)
        paintshopMenuLastProductBoughtRectTransform->Owner().SetActive(false);
}

// The gauge counts down: full at no stars, empty once the price is met. With a price of 10, 3
// stars give 0.7 and 12 give -0.2, which Update treats like 0 when it looks for an unlock. A price
// of 0 is raised to 1 to avoid dividing by zero.
float ScoreCanvasController::FillFor(int stars) const {
    return 1 - static_cast<float>(stars) / static_cast<float>(std::max(m_priceToBuy, 1));
}

void ScoreCanvasController::PlayCoinAnimation() {
    QY::SoundManager::PlaySound(coinTakenSound, false, true);
    m_playingUnlockedAnimation = true;
    m_timerUnlock = 0;
    float next = m_hasElementToBuy ? FillFor(Manager::ScoreManager::Stars()) : 0;
    // A full gauge here means that no stars are counted, as after RestartNumberOfStars. It is
    // queued as 0, the finished gauge, which lets Update play a waiting unlock.
    if (next >= 1) next = 0;
    m_nextFilledAmountValues.push_back(next);
    if (unlockedProductImage && !unlockedProductImage->sprite) {
        SetShown(unlockedProductImage, false);
        SetShown(nothingToUnlockImage, true);
    }
}

// A frame falls into one of three cases: playing, playing while animations are not allowed (hidden
// at once), and not playing with the group still active (faded out, one second from full alpha).
void ScoreCanvasController::Update() {
    if (!unlockCanvasGroup) return;
    const float delta = Time::Delta();
    if (m_playingUnlockedAnimation && allowAnimation) {
        // Holds on the first frame of a run. A star collected during the fade-out starts a new run
        // and goes through delayShowTime again, at whatever alpha is left.
        if (!m_lastPlayingUnlockAnimation) {
            m_timerUnlock = m_timerDelay = 0;
            unlockCanvasGroup->Owner().SetActive(true);
            const bool hasPicture = imageCurrentProductToUnlock && imageCurrentProductToUnlock->sprite;
            if (isMap && blueCache) blueCache->Owner().SetActive(hasPicture);
            if (!hasPicture) {
                SetShown(filledImage, false);
                SetShown(imageCurrentProductToUnlock, false);
                if (!isMap) SetShown(nothingToUnlockImage, true);
            } else {
                SetShown(filledImage, true);
            }
        }
        m_timerDelay += delta;
        if (m_timerDelay >= delayShowTime) {
            m_timerUnlock += delta;
            unlockCanvasGroup->alpha = std::min(1.f, unlockCanvasGroup->alpha + kFadeInRate * delta);
            // The next value is taken only when the gauge has come within m_marginError of the
            // last one, so several quick stars play one after another. After Prepare both amounts
            // are 0, and the first value is taken as soon as the delay is over.
            if (std::abs(currentFilledAmount - m_targetFilledAmount) < m_marginError &&
                !m_nextFilledAmountValues.empty()) {
                currentFilledAmount = m_targetFilledAmount;
                m_targetFilledAmount = m_nextFilledAmountValues.front();
                m_nextFilledAmountValues.erase(m_nextFilledAmountValues.begin());
                m_timerUnlock = isMap ? 0 : kOtherTimerRestart;
                // The flag can go up while older values are still queued; waiting for a target of
                // 0 keeps the unlock back until the gauge is due to run empty.
                if (m_objectUnlocked && m_targetFilledAmount <= 0) {
                    OnCustomizationUnlockedUIAnimation();
                    m_objectUnlocked = false;
                }
                ShowUIStar();
            }
            if (m_timerUnlock > (isMap ? kMapFillDelay : 0) && unlockCanvasGroup->alpha >= 1 && filledImage) {
                filledImage->fillAmount = SmoothStep(filledImage->fillAmount, m_targetFilledAmount, fillingStep);
                currentFilledAmount = filledImage->fillAmount;
            }
            if (m_timerUnlock > timeToHide + kHideMargin &&
                std::abs(currentFilledAmount - m_targetFilledAmount) < m_marginError) {
                QY::Trace("NotImplemented", "hiding");
                // Closes the remaining gap of less than 0.05. The fade itself is left to the last
                // branch, on the following frames.
                currentFilledAmount = m_targetFilledAmount;
                if (filledImage) filledImage->fillAmount = m_targetFilledAmount;
                m_playingUnlockedAnimation = false;
            }
        }
    } else if (m_playingUnlockedAnimation) {
        HideAnimation();
    } else if (unlockCanvasGroup->Owner().ActiveSelf()) {
        unlockCanvasGroup->alpha -= delta;
        if (unlockCanvasGroup->alpha <= 0) HideAnimation();
    }
    m_lastPlayingUnlockAnimation = m_playingUnlockedAnimation;
}

// Leaves the gauge at the value for the stars held now, or full without a star or a product.
// Values still queued are dropped, and equal current and target amounts let the next run take its
// first value without waiting for the gauge.
void ScoreCanvasController::HideAnimation() {
    m_playingUnlockedAnimation = false;
    float fill = 1;
    if (Manager::ScoreManager::Stars() >= 1 && m_hasElementToBuy) fill = FillFor(Manager::ScoreManager::Stars());
    currentFilledAmount = m_targetFilledAmount = fill;
    if (filledImage) filledImage->fillAmount = fill;
    m_nextFilledAmountValues.clear();
    if (!unlockCanvasGroup) return;
    unlockCanvasGroup->alpha = 0;
    unlockCanvasGroup->Owner().SetActive(false);
}

void ScoreCanvasController::ShowUIStar() {
    if (!uiStarsParent || uiStars.empty()) return;
    // With all the stars in flight the request is logged and dropped, without a sound.
    const auto free =
        std::ranges::find_if(uiStars, [](const Ref<CanvasGroup>& star) { return star && !star->ActiveInHierarchy(); });
    if (free == uiStars.end()) return Log::Error("Could not show star!");
    QY::SoundManager::PlaySound(coinUIPlaySound, false, true);
    const Ref<CanvasGroup> star = *free;
    const auto rect = star->GetComponent<RectTransform>();
    uiStarsParent->Owner().SetActive(true);
    star->Owner().SetActive(true);
    const auto camera = QY::Constants::Cam::Main();
    const auto player = Manager::PlayerControllerMarisel::Transform();
    // Finds the submarine's place on the screen and turns it into a position for the star. If one
    // of the three is missing, the star sets off from where it stands.
    if (camera && player && rect) {
        const Vec2 screen = Vec2(camera->WorldToScreen(player->Position()));
        rect->SetPosition(rect->ScreenToWorld(screen));
    }
    // The turn and the fade-in begin at 0, the flight and the shrink at 0.25 s. The shrink ends
    // last, at 0.25 + 1.5 = 1.75 s, and the star is not free again before that.
    Tweens::NewSequence(star)
        .Append(Tweens::RotateBy(star, Vec3(0, 0, 360), kStarTurnSeconds).Easing(Ease::InOutSine))
        .Insert(0, Tweens::Fade(star, 1, kStarFadeSeconds).Easing(Ease::InOutSine))
        .Insert(kStarLeaveAt, Tweens::MoveAnchored(rect, Vec2(0), kStarFlySeconds).Easing(Ease::InOutSine))
        .Insert(kStarLeaveAt, Tweens::Scale(star, 0, kStarShrinkSeconds).Easing(Ease::InBack))
        .OnComplete(this, [star] {
            if (!star) return;
            // Undoes what the sequence changed, since ShowUIStar sets neither the alpha nor the
            // scale before the next flight.
            star->Owner().SetActive(false);
            star->alpha = 0;
            star->GetTransform().SetLocalScale(1);
            star->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
        });
}

void ScoreCanvasController::OnProductUnlockedCallback(const PlayerCustomizationElement* newElement) {
    m_hasElementToBuy = newElement != nullptr;
    // With nothing left to buy the old price stays, but m_hasElementToBuy keeps it out of the
    // gauge.
    if (newElement) m_priceToBuy = newElement->price;
    if (!newElement && imageCurrentProductToUnlock) {
        imageCurrentProductToUnlock->sprite = nullptr;
        SetShown(imageCurrentProductToUnlock, false);
        if (!isMap) SetShown(nothingToUnlockImage, true);
    }
    m_objectUnlocked = true;
}

void ScoreCanvasController::OnCustomizationUnlockedUIAnimation() {
    SetShown(nothingToUnlockImage, false);
    const auto data = PlayerCustomizationData::Instance();
    AssetRef<Sprite> sprite = imageCurrentProductToUnlock ? imageCurrentProductToUnlock->sprite : nullptr;
    // Stored first, because SetPaintshopLastProductBoughtSprite reads it back from the data;
    // without the data that panel is hidden.
    if (data) data->LastProductUnlockedSprite = sprite;
    if (isMap && blueCache) blueCache->Owner().SetActive(static_cast<bool>(sprite));
    if (unlockedProductImage) unlockedProductImage->sprite = sprite;
    SetPaintshopLastProductBoughtSprite();
    if (!m_hasElementToBuy) {
        SetShown(unlockedProductImage, false);
        SetShown(nothingToUnlockImage, true);
    }
}

void ScoreCanvasController::SetPaintshopLastProductBoughtSprite() {
    if (!paintshopMenuLastProductBoughtRectTransform || !paintshopMenuLastProductBoughtImage) return;
    const auto data = PlayerCustomizationData::Instance();
    const AssetRef<Sprite> sprite = data ? data->LastProductUnlockedSprite : nullptr;
    paintshopMenuLastProductBoughtImage->sprite = sprite;
    paintshopMenuLastProductBoughtRectTransform->Owner().SetActive(static_cast<bool>(sprite));
    paintshopMenuLastProductBoughtImage->Owner().SetActive(static_cast<bool>(sprite));
    paintshopMenuLastProductBoughtImage->preserveAspect = true;
}

}  // namespace WX
