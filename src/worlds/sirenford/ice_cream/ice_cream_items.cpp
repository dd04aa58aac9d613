/*
 * Runs the items of an ice-cream stand: tray items hand out copies, supports stack scoops and
 * toppings, and a shaker rains sprinkles. A support numbers what it carries through
 * m_orderLayerCount, while ingredientAdded tells a real addition from a preview. The shaker keeps
 * a list of named actions that run every frame. Its falling sprinkles are tested against a list of
 * supports owned by the caller; one that hits is passed to that support as a topper, and one that
 * falls too far goes into a pool for reuse.
 */
#include "worlds/sirenford/ice_cream/ice_cream_items.h"

#include <cmath>

#include "engine/render/sorting_layer.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;

namespace Sirenford {
namespace {

constexpr float kTrayShrink = 0.8f, kTrayShrinkSeconds = 0.4f, kTraySpinSeconds = 1;
constexpr int kSprinkleOrder = 2;

float Random01() { return QY::DataManager::GetRandomRange(0.f, 1.f); }

// Zero counts as positive, so a direction of 0 draws in front.
int SignOf(int value) { return value >= 0 ? 1 : -1; }

}  // namespace

void SirenfordSimmerlyIngredient::Describe(Engine::Type<SirenfordSimmerlyIngredient>& type) {
    using Self = SirenfordSimmerlyIngredient;
    type.Base<SirenfordGameEventObject>();
    type.Field("grabbedCopyScaleCoeff", &Self::grabbedCopyScaleCoeff);
    type.Field("grabbedSortingLayerName", &Self::grabbedSortingLayerName);
    type.Field("grabbedSortingOrder", &Self::grabbedSortingOrder);
    type.Field("template", &Self::templateObject);
    type.Field("m_type", &Self::m_type);
    type.Field("gravityScale", &Self::gravityScale);
    type.Field("dropDestroyDelay", &Self::dropDestroyDelay);
    type.Field("useAnimationDuration", &Self::useAnimationDuration);
    type.Field("useAnimationDelay", &Self::useAnimationDelay);
    type.Field("useAnimationForce", &Self::useAnimationForce);
    type.Field("useAnimationEase", &Self::useAnimationEase);
}

void SirenfordSimmerlyIngredient::Wake() {
    SirenfordGameEventObject::Wake();
    m_rigidBody = GetComponentInChildren<RigidBody>(Inactive::Include);
    if (m_rigidBody) m_rigidBody->SetGravityScale(gravityScale);
    // Stays null unless this object is itself a support.
    supportComponent = GetComponent<SirenfordSimmerlySupport>();
}

Ref<SirenfordSimmerlyIngredient> SirenfordSimmerlyIngredient::Grab() {
    // The flag blocks a second grab during the bounce, so the scale read below isn't taken from a
    // tray item that is half shrunk.
    if (!m_allowGrab || !templateObject) return nullptr;
    m_allowGrab = false;
    const Vec3 scale = GetTransform().LocalScale();
    const auto allow = [this] { m_allowGrab = true; };
    // Two yoyo loops of 0.4 s go down to 0.8 of the size and back, so the tray is locked for 0.8
    // s. Grabbing is allowed again on a kill as well as on completion; otherwise an interrupted
    // bounce would lock the tray for good.
    Tweens::Scale(GetTransform(), scale * kTrayShrink, kTrayShrinkSeconds)
        .Easing(Ease::InOutSine)
        .Loops(2, Loop::Yoyo)
        .OnComplete(this, allow)
        .OnKill(this, allow);
    Tweens::RotateBy(GetTransform(), Vec3(0, 0, 360), kTraySpinSeconds).Easing(Ease::InOutSine);

    const Ref<SceneObject> copy = Instantiate(templateObject, {.position = GetTransform().Position()});
    const Ref<SirenfordSimmerlyIngredient> held = copy ? copy->GetComponent<SirenfordSimmerlyIngredient>() : nullptr;
    if (!held) return nullptr;
    const Ref<Engine::SpriteRenderer> own = SpriteRenderer(), picture = held->SpriteRenderer();
    if (own && picture) {
        // The copy wears the tray item's picture, so one template can serve trays that look
        // different.
        picture->SetSprite(own->sprite);
        picture->sortingLayer = SortingLayerNamed(grabbedSortingLayerName);
        picture->order = grabbedSortingOrder;
    }
    // The factor applies to the copy's own scale from the template, not to the tray item's, which
    // is being tweened.
    copy->GetTransform().SetLocalScale(copy->GetTransform().LocalScale() * grabbedCopyScaleCoeff);
    return held;
}

void SirenfordSimmerlyIngredient::Drop(Vec2 velocity) {
    // Without a body nothing can fall, so the object is just destroyed after the delay. With one,
    // it falls for that time and is then stopped and switched off, not destroyed.
    if (!m_rigidBody) return Destroy(Owner(), dropDestroyDelay);
    m_rigidBody->SetKinematic(false);
    // The given velocity is added to what the body already has, so a plain Drop() keeps its
    // present motion.
    m_rigidBody->SetVelocity(m_rigidBody->Velocity() + velocity);
    CallAfter(dropDestroyDelay, [this] {
        // The body may have gone during the delay.
        if (!m_rigidBody) return;
        m_rigidBody->SetVelocity({0, 0});
        m_rigidBody->SetKinematic(true);
        Owner().SetActive(false);
    });
}

void SirenfordSimmerlySupport::Describe(Engine::Type<SirenfordSimmerlySupport>& type) {
    using Self = SirenfordSimmerlySupport;
    type.Base<SirenfordSimmerlyIngredient>();
    type.Field("childrenContainer", &Self::childrenContainer).Required();
    type.Field("toppersContainer", &Self::toppersContainer).Required();
    type.Field("bites", &Self::bites);
    type.Field("playSound", &Self::playSound);
    type.Field("biteSounds", &Self::biteSounds);
    type.Field("supportFromDistance", &Self::supportFromDistance);
    type.Field("maxAngleFromUp", &Self::maxAngleFromUp);
}
ENGINE_REGISTER(SirenfordSimmerlySupport);

void SirenfordSimmerlySupport::Start() {
    // Numbering starts from the support's own order: with an order of 5, the first thing added
    // gets 6 and is drawn over it.
    if (const Ref<Engine::SpriteRenderer> own = SpriteRenderer()) m_orderLayerCount = own->order;
    for (const Ref<Transform>& bite : bites) {
        // Bites stay hidden until EatAsync switches them on one at a time.
        if (bite) bite->Owner().SetActive(false);
    }
}

void SirenfordSimmerlySupport::SnapIngredient(Ref<SirenfordSimmerlyIngredient> ingredient, Vec3 target,
                                              bool renderBehind) {
    if (!ingredient) return;
    Tweens::Move(ingredient->GetTransform(), target, kSnapSeconds);
    UpdateNewIngredientRenderer(ingredient, renderBehind ? -1 : 1);
}

/// A snap while dragging only previews the next number; an addition uses it up.
void SirenfordSimmerlySupport::UpdateNewIngredientRenderer(Ref<SirenfordSimmerlyIngredient> ingredient, int direction) {
    const Ref<Engine::SpriteRenderer> picture = ingredient ? ingredient->SpriteRenderer() : nullptr;
    if (!picture) return;
    if (ingredient->Type() == IngredientType::Support && supportFromDistance) {
        if (const Ref<Engine::SpriteRenderer> own = SpriteRenderer()) {
            const Vec3 away = picture->GetTransform().Position() - own->GetTransform().Position();
            // Turns the picture's up axis away from this support's centre, in the plane only. The
            // length check keeps normalize from dividing by zero when both are at the same point.
            if (glm::length(Vec2(away)) > 1e-4f) picture->GetTransform().SetUp(glm::normalize(Vec3(Vec2(away), 0)));
        }
    }
    const int next = m_orderLayerCount + 1;
    // With a count of 5, an item in front gets 6 and one behind gets -6. Taking the absolute value
    // leaves the sign to the direction alone, even if the count is negative.
    picture->order = std::abs(next) * SignOf(direction);
    // A preview leaves the count at 5, so the next snap gets 6 again; an addition moves it to 6.
    // Clearing the flag afterwards makes the next call a preview unless an add method sets it
    // again.
    m_orderLayerCount = ingredientAdded ? next : next - 1;
    ingredientAdded = false;
}

// Unlike the overload for ingredients, this one uses up a number on each call that finds a
// picture, whatever the flag says, and it never turns the picture.
void SirenfordSimmerlySupport::UpdateNewIngredientRenderer(Ref<Transform> ingredient, int direction) {
    const Ref<Engine::SpriteRenderer> picture =
        ingredient ? ingredient->GetComponentInChildren<Engine::SpriteRenderer>(Inactive::Include) : nullptr;
    if (!picture) return;
    const int next = m_orderLayerCount + 1;
    picture->order = std::abs(next) * SignOf(direction);
    m_orderLayerCount = next;
    ingredientAdded = false;
}

void SirenfordSimmerlySupport::AddSupport(Ref<SirenfordSimmerlyIngredient> ingredient, Vec3 target, bool renderBehind) {
    if (!ingredient) return;
    // Must be set before the snap, which reads and clears it while numbering the ingredient.
    ingredientAdded = true;
    ingredient->GetTransform().SetParent(childrenContainer);
    // A zero vector means "stay where you are", so the world origin itself can't be given as a
    // target.
    if (target == Vec3(0)) target = ingredient->GetTransform().Position();
    SnapIngredient(ingredient, target, renderBehind);
}

void SirenfordSimmerlySupport::AddTopper(Ref<SirenfordSimmerlyIngredient> ingredient) {
    if (!ingredient) return;
    ingredientAdded = true;
    ingredient->GetTransform().SetParent(toppersContainer);
    // A topper keeps the place where it was dropped; only its parent and drawing order change.
    UpdateNewIngredientRenderer(ingredient, 1);
}

void SirenfordSimmerlySupport::AddTopper(Ref<Transform> topper) {
    if (!topper) return;
    ingredientAdded = true;
    topper->SetParent(toppersContainer);
    UpdateNewIngredientRenderer(topper, 1);
}

void SirenfordSimmerlySupport::AddTopperParticle(Ref<Transform> particle) {
    const Ref<Engine::Collider> area = Collider2d();
    // Sprinkles from the shaker pass this test for a collider, since collidingSupport returns only
    // supports that have one.
    if (!particle || !area) return;
    const Bounds box = area->WorldBounds();
    const Vec3 c = box.center, at = particle->Position();
    const float e = box.extents.y, u = Random01();
    // Keeps x and picks a random height in the upper half of the box: with a centre of 2, a half
    // height of 1 and u = 0.5, the sprinkle settles at 2.5.
    Vec3 target{at.x, c.y + e * u, c.z};
    if (supportFromDistance) {
        const Vec3 away = at - c;
        const Vec3 direction = glm::length(away) > 1e-4f ? glm::normalize(away) : Vec3(0, 1, 0);
        // On a round scoop sin(acos(x)) is the height of the unit circle above x, so sprinkles
        // near the side settle lower. For x = 0.6 that is 0.8; with e = 1 and u = 0.25 the
        // sprinkle rests 0.6 above the centre. The clamp matters because rounding can push x just
        // past 1, where acos has no result.
        target = {at.x, c.y + std::sin(std::acos(std::clamp(direction.x, -1.f, 1.f))) * e * (1 - u), at.z};
    }
    // The sprinkle becomes a topper only when the move ends, so its order number is taken on
    // landing and not on contact.
    Tweens::Move(particle, target, kSettleSeconds).OnComplete(this, [this, particle] { AddTopper(particle); });
}

void SirenfordSimmerlySupport::Use() {
    const Vec3 at = GetTransform().Position();
    // The jump ends where it began, so the support hops and spins once on the spot. An empty curve
    // leaves the default easing in place.
    Sequence placed = Tweens::NewSequence(this)
                          .Append(Tweens::Jump(GetTransform(), at, useAnimationForce, 1, useAnimationDuration))
                          .Join(Tweens::RotateBy(GetTransform(), Vec3(0, 0, 360), useAnimationDuration));
    placed.Delay(useAnimationDelay);
    if (!useAnimationEase.IsEmpty()) placed.Easing(useAnimationEase);
}

Task<> SirenfordSimmerlySupport::EatAsync(float duration) {
    if (bites.empty()) co_return Log::Error("Please assign bites mask! ({})", Path());
    // The count is taken once and used across the waits, so bites must not shrink while this runs.
    const size_t count = bites.size();
    for (size_t bite = 0; bite < count; ++bite) {
        if (bites[bite]) bites[bite]->Owner().SetActive(true);
        if (playSound && !biteSounds.empty()) {
            // The list size is passed as the upper limit, which relies on that limit being
            // exclusive.
            biteSounds[QY::DataManager::GetRandomRange(0, static_cast<int>(biteSounds.size()))].Play();
        }
        // The waits lie between bites, with none after the last: four bites over 3 s appear at 0,
        // 1, 2 and 3 s. A single bite shows at once, and the count check avoids dividing by zero.
        if (count > 1 && bite + 1 < count) co_await Seconds(duration / static_cast<float>(count - 1));
    }
}

void SirenfordSimmerlyTopper::Describe(Engine::Type<SirenfordSimmerlyTopper>& type) {
    type.Base<SirenfordSimmerlyIngredient>();
}
ENGINE_REGISTER(SirenfordSimmerlyTopper);

void SirenfordSimmerlyTopper::Use() {
    // The punch acts on x and y only, so depth scale is left alone, and the spin runs beside it
    // for the same time.
    Sequence placed = Tweens::NewSequence(this)
                          .Append(Tweens::PunchScale(GetTransform(), Vec3(1, 1, 0), useAnimationDuration, 1, 1))
                          .Join(Tweens::RotateBy(GetTransform(), Vec3(0, 0, 360), useAnimationDuration));
    placed.Delay(useAnimationDelay);
    if (!useAnimationEase.IsEmpty()) placed.Easing(useAnimationEase);
}

void SirenfordSimmerlyShaker::Describe(Engine::Type<SirenfordSimmerlyShaker>& type) {
    using Self = SirenfordSimmerlyShaker;
    type.Base<SirenfordSimmerlyIngredient>();
    type.Field("replaceTime", &Self::replaceTime);
    type.Field("contentRenderer", &Self::contentRenderer);
    type.Field("particleTemplate", &Self::particleTemplate).Required();
    type.Field("particlesColor", &Self::particlesColor);
    type.Field("particleSizeCoeff", &Self::particleSizeCoeff);
    type.Field("minParticleSpeed", &Self::minParticleSpeed);
    type.Field("maxParticleSpeed", &Self::maxParticleSpeed);
    type.Field("startCheckDistance", &Self::startCheckDistance);
    type.Field("destroyParticleDistance", &Self::destroyParticleDistance);
    type.Field("spawnCooldown", &Self::spawnCooldown);
    type.Field("minSpawn", &Self::minSpawn).Required();
    type.Field("maxSpawn", &Self::maxSpawn).Required();
}
ENGINE_REGISTER(SirenfordSimmerlyShaker);

void SirenfordSimmerlyShaker::Wake() {
    SirenfordSimmerlyIngredient::Wake();
    // Worked out once here, so a later change to particleSizeCoeff doesn't reach new sprinkles.
    particleStartSize = Vec3(1, 1, 0) * particleSizeCoeff;
    SetModeVoid();
}

Ref<SirenfordSimmerlyIngredient> SirenfordSimmerlyShaker::Grab() {
    // The shaker itself is held, not a copy. Drop slides it back to this point, so a grab has to
    // come first.
    m_startPos = GetTransform().Position();
    return this;
}

void SirenfordSimmerlyShaker::Drop(Vec2) {
    // The velocity is ignored, as a shaker returns instead of falling. Only the sprinkling stops;
    // sprinkles already in the air go on under the "fall" action.
    SetModeVoid();
    Tweens::Move(GetTransform(), m_startPos, replaceTime);
}

void SirenfordSimmerlyShaker::AddAction(const char* name, Action action) {
    // Removing first keeps each name in the list once, so calling SetModeShake twice replaces the
    // action and doesn't double the rate.
    RemoveAction(name);
    doAction.emplace_back(name, std::move(action));
}

void SirenfordSimmerlyShaker::RemoveAction(const char* name) {
    std::erase_if(doAction, [name](const auto& entry) { return entry.first == name; });
}

void SirenfordSimmerlyShaker::SetModeVoid() {
    if (const Ref<Engine::SpriteRenderer> own = SpriteRenderer()) own->order = 0;
    if (contentRenderer) contentRenderer->order = 1;
    RemoveAction("sprinkle");
}

void SirenfordSimmerlyShaker::SetModeShake(std::vector<Ref<SirenfordSimmerlySupport>>* supports) {
    m_elapsedTime = 0;
    if (const Ref<Engine::SpriteRenderer> own = SpriteRenderer()) own->order = 10;
    if (contentRenderer) contentRenderer->order = 11;
    // The pointer is kept, not the list, so the caller's vector must outlive both the shaking and
    // the sprinkles still falling. A null or empty list leaves the former one in use.
    if (supports && !supports->empty()) m_supports = supports;
    AddAction("sprinkle", [this] {
        m_elapsedTime += Time::Delta();
        // At most one sprinkle comes per frame and the time left over is discarded: with a
        // cooldown of 0.2 s and frames of 0.15 s, one appears every 0.3 s.
        if (m_elapsedTime < spawnCooldown) return;
        CreateParticle();
        m_elapsedTime = 0;
    });
}

/// The actions may add and remove others as they run: each frame walks a copy.
void SirenfordSimmerlyShaker::Update() {
    // An action removed during the walk still runs in that frame, and one added during it first
    // runs in the next.
    const auto actions = doAction;
    for (const auto& [name, action] : actions) action();
}

void SirenfordSimmerlyShaker::CreateParticle() {
    Ref<SceneObject> sprinkle;
    // Takes the oldest pooled sprinkle and discards references whose object has gone; a new one is
    // made only when the pool gives nothing.
    while (!poolables.empty() && !sprinkle) {
        sprinkle = poolables.front();
        poolables.erase(poolables.begin());
    }
    if (!sprinkle) sprinkle = Instantiate(particleTemplate);
    if (!sprinkle) return;
    // Pooled sprinkles are inactive, and the renderer search below isn't told to include inactive
    // objects, so this has to come first.
    sprinkle->SetActive(true);
    if (const Ref<Engine::SpriteRenderer> picture = sprinkle->GetComponentInChildren<Engine::SpriteRenderer>()) {
        if (!particlesColor.empty()) {
            picture->SetColor(
                particlesColor[QY::DataManager::GetRandomRange(0, static_cast<int>(particlesColor.size()))]);
        }
        picture->order = kSprinkleOrder;
        picture->maskInteraction = MaskInteraction::None;
    }
    Transform& place = sprinkle->GetTransform();
    // One random factor serves all axes, so sprinkles start on the straight line between the two
    // markers.
    place.SetPosition(minSpawn->Position() + (maxSpawn->Position() - minSpawn->Position()) * Random01());
    place.SetEulerAngles({0, 0, Random01() * 360});
    place.SetLocalScale(particleStartSize);
    // Checked before the insertion below, as an empty map means that falling has to be started. If
    // the old "fall" action hasn't yet removed itself, AddAction replaces it.
    if (m_fallingParticlesAndSpeed.empty()) AddAction("fall", [this] { UpdateParticles(); });
    m_fallingParticlesAndSpeed[place] = minParticleSpeed + (maxParticleSpeed - minParticleSpeed) * Random01();
}

void SirenfordSimmerlyShaker::UpdateParticles() {
    if (m_fallingParticlesAndSpeed.empty()) return RemoveAction("fall");
    // The limit is measured from the shaker's present height, so moving the shaker moves the limit
    // too.
    const float y0 = GetTransform().Position().y;
    // Entries are collected first and erased after the loop, because erasing the current one would
    // invalidate the iterator in use.
    std::vector<Ref<Transform>> toRemove, toDestroy;
    for (const auto& [sprinkle, speed] : m_fallingParticlesAndSpeed) {
        if (!sprinkle) {
            toRemove.push_back(sprinkle);
            continue;
        }
        const Vec3 next = sprinkle->Position() + Vec3(0, -speed * Time::Delta(), 0);
        if (std::abs(next.y - y0) > destroyParticleDistance) {
            toRemove.push_back(sprinkle);
            toDestroy.push_back(sprinkle);
            continue;
        }
        // Moved before it is handed over, so AddTopperParticle reads the position that was tested.
        sprinkle->SetPosition(next);
        if (const Ref<SirenfordSimmerlySupport> scoop = collidingSupport(next)) {
            scoop->AddTopperParticle(sprinkle);
            toRemove.push_back(sprinkle);
        }
    }
    for (const Ref<Transform>& sprinkle : toRemove) m_fallingParticlesAndSpeed.erase(sprinkle);
    for (const Ref<Transform>& sprinkle : toDestroy) {
        if (!sprinkle) continue;
        // Despite the list's name these are kept for CreateParticle. Sprinkles that landed aren't
        // pooled, since they now belong to a support.
        poolables.push_back(sprinkle->Owner());
        sprinkle->Owner().SetActive(false);
    }
}

Ref<SirenfordSimmerlySupport> SirenfordSimmerlyShaker::collidingSupport(Vec3 position) const {
    if (!m_supports || m_supports->empty()) return nullptr;
    // Walks from the back, so where supports overlap the later entry in the list takes the
    // sprinkle.
    for (auto scoop = m_supports->rbegin(); scoop != m_supports->rend(); ++scoop) {
        if (!*scoop) continue;
        const Ref<Engine::Collider> area = (*scoop)->Collider2d();
        // The distance includes depth, while the box test is flat; both must pass.
        if (glm::distance((*scoop)->GetTransform().Position(), position) < startCheckDistance && area &&
            area->WorldBounds().Contains(Vec2(position))) {
            return *scoop;
        }
    }
    return nullptr;
}

}  // namespace Sirenford
