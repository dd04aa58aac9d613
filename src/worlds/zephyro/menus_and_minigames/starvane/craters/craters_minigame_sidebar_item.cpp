/*
 * Handles one food at the side, from the touch that takes a copy to the copy being eaten or flying
 * back. OnTouchBegan fills instance from the pool, OnTouchUpdated moves the target that Update
 * steers the copy towards, and every few updates the aliens in reach are tried. The copy leaves
 * instance either through TryEat or through OnTouchEnded, and the animation that receives it
 * returns it to the pool. The controller must set uses before the food is touched, as it decides
 * whether the icon stays behind.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_sidebar_item.h"

#include "engine/pool/pools.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_controller.h"

using namespace Engine;

void CratersMinigameSidebarItem::Describe(Type<CratersMinigameSidebarItem>& type) {
    using Self = CratersMinigameSidebarItem;
    type.Field("eatDistance", &Self::eatDistance);
    type.Field("eatAnimDuration", &Self::eatAnimDuration);
    type.Field("eatAnimDelay", &Self::eatAnimDelay);
    type.Field("itemRenderer", &Self::itemRenderer).Required();
    type.Field("touchCollider", &Self::touchCollider).Required();
    type.Field("onAppearSound", &Self::onAppearSound);
    type.Field("onTakenSound", &Self::onTakenSound);
    type.Field("onReturnToStartSound", &Self::onReturnToStartSound);
    type.Field("onPlacedToAlienSound", &Self::onPlacedToAlienSound);
    type.Field("uses", &Self::uses);
}
ENGINE_REGISTER(CratersMinigameSidebarItem);

// Read before AppearAnimation sets scale and alpha to zero, since these are the values it grows
// back to.
void CratersMinigameSidebarItem::Wake() {
    m_iconScale = itemRenderer->GetTransform().LocalScale();
    m_iconAlpha = itemRenderer->color.a;
}

void CratersMinigameSidebarItem::OnDestroy() {
    if (m_listening) QY::TouchManager::RemoveTouchListener(this);
}

CratersMinigameColor CratersMinigameSidebarItem::Color() {
    if (_color == CratersMinigameColor::Null && itemData) _color = itemData->Color();
    return _color;
}

// An alien that has left the round gives Null.
CratersMinigameColor CratersMinigameSidebarItem::ColorOf(const Ref<CratersMinigameAlien>& alien) const {
    for (const auto& [each, color] : *alienColorPairs) {
        if (each == alien) return color;
    }
    return CratersMinigameColor::Null;
}

void CratersMinigameSidebarItem::Init(Ref<SceneObject> copyTemplate, const CraterMinigameItemData* data,
                                      std::shared_ptr<CratersRound> round, float delay) {
    SetAllowTouch(true);
    // Init runs again each round without a Disable necessarily in between, so the flag keeps the
    // item from being registered twice.
    if (!std::exchange(m_listening, true)) QY::TouchManager::AddTouchListener(this);
    instanceTemplate = std::move(copyTemplate);
    itemData = data;
    alienColorPairs = std::move(round);
    waitingAliens.clear();
    itemRenderer->SetSprite(data->SidebarSprite());
    ShowIcon(true);
    AppearAnimation(delay);
    _color = data->Color();
}

void CratersMinigameSidebarItem::ShowIcon(bool shown) { itemRenderer->Owner().SetActive(shown); }

void CratersMinigameSidebarItem::Disable() {
    SetAllowTouch(false);
    if (std::exchange(m_listening, false)) QY::TouchManager::RemoveTouchListener(this);
    ShowIcon(false);
    // The controller counts uses up from here for the next round, so they must start at zero.
    uses = 0;
}

// Restarts from nothing whatever the icon was doing: running tweens are killed first so that they
// cannot fight over scale, alpha or rotation. The wobble handle is emptied, which lets the
// completion callback start a new one.
void CratersMinigameSidebarItem::AppearAnimation(float delay) {
    const Ref<Transform> icon = itemRenderer->GetTransform();
    Tweens::Kill(icon);
    Tweens::Kill(itemRenderer);
    constRotationTweener = {};
    ShowIcon(true);
    icon->SetLocalRotation(FromEuler(0, 0, -kTilt));
    icon->SetLocalScale(Vec3(0));
    itemRenderer->SetAlpha(0);
    Tweens::Scale(icon, m_iconScale, kAppearSeconds).Easing(Ease::OutBack).Delay(delay);
    Tweens::Fade(itemRenderer, m_iconAlpha, kAppearSeconds)
        .Delay(delay)
        .OnStart(this, [this] { onAppearSound.Play(); })
        .OnComplete(this, [this] {
            if (!constRotationTweener) StartWobble();
        });
}

// After an appearance the icon stands at -7.5 degrees, so the yoyo swings it between -7.5 and 7.5,
// at 0.85 seconds each way.
void CratersMinigameSidebarItem::StartWobble() {
    constRotationTweener = Tweens::RotateLocal(itemRenderer, kTilt, kWobbleSeconds)
                               .Easing(Ease::InOutSine)
                               .Loops(kForever, Loop::Yoyo)
                               .Kept();
}

void CratersMinigameSidebarItem::OnTouchBegan(Vec3 worldPos) {
    m_touchPos = Vec3(worldPos.x, worldPos.y, 0);
    touchUpdatedTick = 0;
    // A copy already in hand blocks a second one, so each item has at most one copy following the
    // finger.
    if (!instance && touchCollider->Contains(Vec2(worldPos))) {
        CreateIngredientInstance(GetTransform());
        constRotationTweener.Pause();
        itemRenderer->GetTransform().SetLocalRotation(kNoRotation);
    }
    for (const auto& [alien, color] : *alienColorPairs) {
        // A touch close to an alien makes it wink and ends the search. Otherwise, if a copy was
        // just taken, the aliens wanting this food open their mouths and are remembered, so that
        // letting go can close them again.
        if (Distance(Vec2(alien->GetTransform().Position()), Vec2(m_touchPos)) <= eatDistance) {
            alien->PlayWinkAnim();
            break;
        }
        if (instance && alien->Color() == Color()) {
            alien->StartEatAnim();
            waitingAliens.push_back(alien);
        }
    }
}

void CratersMinigameSidebarItem::CreateIngredientInstance(Transform& model) {
    instance = Pools::Take(instanceTemplate, {.position = model.Position(), .rotation = model.Rotation()});
    // With no copy to be had, the icon stays as it is and no sound is played.
    if (!instance) return;
    if (const auto picture = instance->GetComponentInChildren<SpriteRenderer>())
        picture->SetSprite(itemData->InstanceSprite());
    // Copies come from a pool, and EatAnimation shrinks them to zero before giving them back, so
    // the size has to be restored.
    instance->GetTransform().SetLocalScale(instanceTemplate->GetTransform().LocalScale());
    Tweens::Rotate(instance, 0.f, kStraightenSeconds).Easing(Ease::InOutSine);
    m_currentVelocity = Vec3(0);
    // With more aliens to feed, a fresh icon grows in at once; the last one leaves the place empty
    // until the copy is eaten or returns.
    if (uses > 1)
        AppearAnimation(0);
    else
        ShowIcon(false);
    onTakenSound.Play();
}

void CratersMinigameSidebarItem::Update() {
    if (!instance) return;
    const Ref<Transform> copy = instance->GetTransform();
    // The copy trails the finger smoothly, and goes on catching up while the finger rests and no
    // touch updates arrive.
    copy->SetPosition(SmoothDamp(copy->Position(), m_touchPos, m_currentVelocity, kFollowSeconds, Time::Delta()));
}

void CratersMinigameSidebarItem::OnTouchUpdated(Vec3 worldPos) {
    if (!instance) return;
    m_touchPos = Vec3(worldPos.x, worldPos.y, 0);
    // Counted from the start of the touch, so the aliens are tried on updates 3, 6, 9 and so on.
    if (++touchUpdatedTick % kUpdatesBetweenEatTests != 0) return;
    const Vec3 copyPos = instance->GetTransform().Position();
    for (const auto& [alien, color] : *alienColorPairs) {
        if (alien->AllowEat() && Distance(alien->GetTransform().Position(), copyPos) <= eatDistance) {
            TryEat(alien);
            // One alien per test; after a successful bite instance is empty, and going on could
            // try to feed a copy that is gone.
            break;
        }
    }
}

// A wrong alien shakes its head and the copy stays with the finger; its AllowEat is then false, so
// the next tests pass it over until the shake is done. For the right one, instance is emptied
// before the animation starts, so Update stops steering the copy and lifting the finger does not
// call it back.
void CratersMinigameSidebarItem::TryEat(Ref<CratersMinigameAlien> alien) {
    std::erase(waitingAliens, alien);
    if (ColorOf(alien) != Color()) {
        alien->PlayEatAnim(false, 0);
        return;
    }
    EatAnimation(std::exchange(instance, {}), alien->GetTransform().Position());
    alien->PlayEatAnim(true, eatAnimDelay);
    if (--uses <= 0) Disable();
}

void CratersMinigameSidebarItem::EatAnimation(Ref<SceneObject> target, Vec3 endPos) {
    CratersMinigameController::isTutorialDone = true;
    constRotationTweener.Kill();
    constRotationTweener = {};
    // A zero end position stands for the copy's own place, so it jumps on the spot.
    if (endPos == Vec3(0)) endPos = target->GetTransform().Position();
    // Ends the straightening begun when the copy was taken, which would otherwise turn it against
    // the spin.
    Tweens::Kill(target->GetTransform());
    // The sequence belongs to the copy and captures only that, so it needs nothing from the item,
    // which TryEat may disable right after.
    Tweens::NewSequence(target)
        .Append(Tweens::Jump(target, endPos, kJumpHeight, 1, eatAnimDuration).Easing(Ease::InOutSine))
        .Join(Tweens::RotateBy(target, 360, eatAnimDuration).Easing(Ease::InOutSine))
        .Join(Tweens::Scale(target, 0.f, eatAnimDuration).Easing(Ease::InBack))
        .Call(target, [target] { Pools::Release(target); });
    onPlacedToAlienSound.Play();
}

void CratersMinigameSidebarItem::OnTouchEnded(Vec3, float, float) {
    if (!instance) return;
    m_currentVelocity = Vec3(0);
    for (auto alien = waitingAliens.rbegin(); alien != waitingAliens.rend(); ++alien) (*alien)->StopEatAnim();
    waitingAliens.clear();
    // Handing the copy over empties instance, so a new touch can take another while this one is
    // still flying back.
    ReclaimItemAnimation(std::exchange(instance, {}));
}

// An empty argument falls back to the copy in hand, and with neither there is nothing to do.
void CratersMinigameSidebarItem::ReclaimItemAnimation(Ref<SceneObject> currentInstance) {
    if (!currentInstance) currentInstance = instance;
    if (!currentInstance) return;
    const Ref<Transform> icon = itemRenderer->GetTransform();
    Tweens::Kill(currentInstance->GetTransform());
    Tweens::NewSequence(this)
        .Append(Tweens::Move(currentInstance, GetTransform().Position(), kReturnSeconds).Easing(Ease::InCirc))
        .Join(Tweens::Rotate(currentInstance, 0.f, kReturnSeconds).Easing(Ease::InOutSine))
        .Call(this,
              [this, currentInstance] {
                  Pools::Release(currentInstance);
                  // The round may have ended during the flight; Disable has then set uses to zero,
                  // and the icon must stay hidden.
                  if (uses > 0) ShowIcon(true);
              })
        .Append(Tweens::PunchScale(icon, m_iconScale * 0.5f, kPunchSeconds, 1, 0))
        .OnComplete(this, [this] {
            // The wobble paused by the touch is resumed if its handle is still held; otherwise a
            // new one starts, provided the food is still wanted.
            if (constRotationTweener)
                constRotationTweener.Play();
            else if (uses > 0)
                StartWobble();
        });
    onReturnToStartSound.Play();
}
