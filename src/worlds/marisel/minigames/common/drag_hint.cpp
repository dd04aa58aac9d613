/*
 * Moves a finger sprite, with an optional trail, from a start point to a goal over and over. Show
 * begins a pass, Step must then be called once a frame to carry it on, and Hide ends it. m_moving
 * splits a pass in two: gliding while fading in, then standing still while fading out, after which
 * Step jumps back to the start. Until a group and a finger are bound, these three calls do
 * nothing.
 */
#include "worlds/marisel/minigames/common/drag_hint.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "framework/utilities/math.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kFadeInPerSecond = 1.2f;  // alpha
constexpr float kFullFromAlpha = 0.9f;    // it snaps to 1 from here
constexpr float kFadedBelow = 0.1f;       // the pass ends under this alpha
constexpr float kGlideSeconds = 1;        // smoothing time towards the goal
constexpr float kTrailGoneAt = 0.5f;      // world units from the goal
constexpr float kTrailFullAt = 5;

}  // namespace

void DragHint::Bind(Ref<SceneObject> group, Ref<SpriteRenderer> finger, Ref<TrailRenderer> trail) {
    m_group = std::move(group);
    m_finger = std::move(finger);
    m_trail = std::move(trail);
    if (m_trail) {
        // Paint overwrites the renderer's colours on each step, so the ones it was set up with are
        // kept here as the base.
        m_trailColor = m_trail->StartColor();
        m_trailEndColor = m_trail->EndColor();
    }
}

bool DragHint::IsShown() const { return m_group && m_group->ActiveInHierarchy(); }

void DragHint::Show(Vec3 start) {
    if (!IsBound()) return;
    m_moving = true;
    m_finger->GetTransform().SetPosition(start);
    m_color.a = 0;
    SetTrailShown(true, true);
    m_finger->color = m_color;
    m_finger->Owner().SetActive(true);
    m_group->SetActive(true);
}

void DragHint::Step(Vec3 start, Vec3 goal, float deltaSeconds, const Feel& feel) {
    if (!IsBound()) return;
    Transform& hand = m_finger->GetTransform();
    if (m_moving) {
        // At 1.2 a second the alpha reaches 0.9 after about 0.75 s and is then set to exactly 1.
        m_color.a = m_color.a < kFullFromAlpha ? m_color.a + kFadeInPerSecond * deltaSeconds : 1;
        SetTrailShown(true, false);
        hand.SetPosition(SmoothDamp(hand.Position(), goal, m_velocity, kGlideSeconds, deltaSeconds));
        if (Length(Vec2(hand.Position() - goal)) < feel.arrivedDistance) m_moving = false;
    } else if (m_color.a > kFadedBelow) {
        m_color.a -= feel.fadeOutPerSecond * deltaSeconds;
    } else {
        m_color.a = 0;
        m_moving = true;
        hand.SetPosition(start);
        // The trail is cleared and stays hidden until the next moving step, so the jump back
        // leaves no streak.
        SetTrailShown(false, true);
        m_velocity = Vec3(0);
    }
    Paint(goal);
}

void DragHint::Hide(Vec3 nextVelocity) {
    if (!IsBound()) return;
    m_color.a = 0;
    m_finger->color = m_color;
    m_group->SetActive(false);
    m_velocity = nextVelocity;
}

void DragHint::Paint(Vec3 goal) {
    m_finger->color = m_color;
    if (!m_trail) return;
    const float distance = Length(Vec2(m_finger->GetTransform().Position() - goal));
    Color head = m_trailColor;
    // Halfway between 0.5 and 5 units from the goal, at 2.75, the trail's head is at most half
    // opaque.
    head.a = std::min(m_color.a, QY::Functions::Math::NormalizeRange(distance, kTrailGoneAt, kTrailFullAt, true));
    m_trail->SetColors(head, m_trailEndColor);
}

void DragHint::SetTrailShown(bool shown, bool clear) {
    if (!m_trail) return;
    if (clear) m_trail->Clear();
    m_trail->Owner().SetActive(shown);
}

}  // namespace WX
