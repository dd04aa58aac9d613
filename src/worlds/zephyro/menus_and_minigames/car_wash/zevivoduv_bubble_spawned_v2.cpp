/*
 * Takes a pooled bubble through its washing off, with the roller doing the moving. SetCleaning
 * starts it; Update then lets a short wait pass, joins the roller's animated set and counts the
 * shrinking time. At the end it leaves the roller's sets and deactivates its object, and OnDisable
 * resets it for the next use. The two rain tests only answer whether water is in reach; they start
 * nothing themselves.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_bubble_spawned_v2.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/common/car_wash.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_rollcleaner_v2.h"

using namespace Engine;

namespace {

using Bubble = ZevivoduvBubbleSpawnedV2;

// A hidden bubble waits out here, far from where the rain tests would look for a vehicle's
// bubbles.
constexpr Vec3 kParked{-1000, 0, 0};

}  // namespace

void Bubble::BubbleMovementJob::Execute(Transform& bubble) const {
    Common::CarWash::MeltBubble(bubble, reduceBubbleSpeed, goDownDeltaVel, deltaTime);
}

void Bubble::Describe(Type<Bubble>& type) {
    type.Field("m_spriteRend", &Bubble::m_spriteRend);
    type.Field("showerColliderMask", &Bubble::showerColliderMask);
    type.Field("randomMinMaxTimeToClean", &Bubble::randomMinMaxTimeToClean);
    type.Field("reduceBubbleSpeed", &Bubble::reduceBubbleSpeed);
    type.Field("goDownDeltaVel", &Bubble::goDownDeltaVel);
    type.Field("m_distanceToCheckCollision", &Bubble::m_distanceToCheckCollision);
}
ENGINE_REGISTER(Bubble);

void Bubble::Wake() {
    if (!m_spriteRend) m_spriteRend = GetComponent<SpriteRenderer>();
    // Must be read before the reset, which writes m_startScale back to the transform; the other
    // way round, the scale set in the scene would be replaced by 1.
    m_startScale = GetTransform().LocalScale();
    ResetToInitialState();
}

void Bubble::OnDisable() { ResetToInitialState(); }

void Bubble::ResetToInitialState() {
    SetShown(false);
    // Drawn anew at each reset, so bubbles that start together finish at different times, 1 to 3
    // seconds by default.
    m_maxTime = Random::Range(randomMinMaxTimeToClean);
    m_autoClean = m_cleaning = false;
    m_timer = m_waitTimer = 0;
    m_animationIndex = -1;  // a bubble that leaves the shrinking set for any reason must join it again next time
    GetTransform().SetPosition(kParked);
    GetTransform().SetLocalScale(m_startScale);
}

// The renderer's enabled flag is the whole record of being shown, so a bubble without a renderer
// counts as hidden.
bool Bubble::IsShown() const { return m_spriteRend && m_spriteRend->Enabled(); }

void Bubble::SetShown(bool shown) {
    if (m_spriteRend) m_spriteRend->SetEnabled(shown);
}

void Bubble::SetCleaning(bool cleaning) {
    // Both timers restart on each call, so calling this again during the washing begins the wait
    // anew.
    m_timer = m_waitTimer = 0;
    m_cleaning = cleaning;
}

bool Bubble::CheckRainCollisionByDistance(const std::vector<Ref<Transform>>& rainDrops) const {
    const Vec3 here = GetTransform().Position();
    return std::ranges::any_of(rainDrops, [&](const Ref<Transform>& drop) {
        if (!drop || !drop->Owner().ActiveInHierarchy()) return false;
        const Vec3 there = drop->Position();
        // This is a square, not a circle: with a reach of 0.25, a drop 0.2 away in both x and y
        // counts, though it is about 0.28 away. Depth is ignored.
        return std::abs(there.x - here.x) <= m_distanceToCheckCollision &&
               std::abs(there.y - here.y) <= m_distanceToCheckCollision;
    });
}

bool Bubble::OverlapBubbleWithRain() const {
    return static_cast<bool>(
        Physics::OverlapCircle(GetTransform().Position(), m_distanceToCheckCollision, showerColliderMask));
}

void Bubble::Update() {
    if (!m_cleaning) {
        // The request is used up as it is read; the wait begins on the next frame.
        if (std::exchange(m_autoClean, false)) SetCleaning(true);
        return;
    }
    if (m_timer < m_maxTime) {
        m_waitTimer += Time::Delta();
        // The wait timer is not cleared once past 0.2 seconds, so from then on each frame goes on
        // to the shrinking time below.
        if (m_waitTimer <= m_timeToDisappear) return;
        m_timer += Time::Delta();
        // A negative index means not yet in the animated set, so the bubble joins once and not
        // every frame.
        if (m_animationIndex < 0 && m_rollCleaner) m_animationIndex = m_rollCleaner->AddBubbleToAnimate(-1, *this);
        return;
    }
    // The bubble must leave the roller's sets before it is deactivated, because the reset in
    // OnDisable overwrites the index needed here.
    if (m_rollCleaner && m_rollCleaner->IsVisible(*this)) {
        SetShown(false);
        m_rollCleaner->RemoveAnimatedBubble(m_animationIndex - 1);
        m_animationIndex = -1;
        m_rollCleaner->RemoveVisibleBubble(*this);
    }
    m_timer = m_waitTimer = 0;
    // Leads to OnDisable, whose reset clears m_cleaning, parks the bubble and restores its scale.
    Owner().SetActive(false);
}
