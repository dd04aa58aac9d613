/*
 * Holds one gesture's fingers and the readings taken from them. In each frame the gesture system
 * offers new touches first. FollowTouches then swaps the held copies for this frame's, updates the
 * averages and calls Measure, so that Judge finds current values. Report stores the state before
 * it calls the listener, and lets go of the fingers after a final state.
 */
#include "engine/input/gesture.h"

#include <algorithm>
#include <numeric>

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Gesture::BindTo(const Node& object) {
    m_view = &object.Owner();
    m_bound = true;
}

void Gesture::Reset() {
    m_state = GestureState::Possible;
    m_touches.clear();
    m_recentDeltas.fill(Vec2(0));
    m_heldFrames = 0;
    OnReset();
}

Vec2 Gesture::Velocity() const {
    // A finger's first frame has no movement, so n frames hold n - 1 steps: 3 frames divide by 2,
    // and 10 frames by the 5 slots of the ring. The lower bound keeps the divisor above zero after
    // a reset.
    const int frames = std::clamp(m_heldFrames - 1, 1, kVelocityFrames);
    return std::accumulate(m_recentDeltas.begin(), m_recentDeltas.end(), Vec2(0)) / (frames * Time::kStep);
}

float Gesture::HeldSeconds() const { return static_cast<float>(m_heldFrames) / Time::kFramesPerSecond; }

float Gesture::StrayedUnits() const {
    float pixels = 0;
    for (const Touch& touch : m_touches) pixels = std::max(pixels, glm::distance(touch.position, touch.startPosition));
    return Gestures::PixelsToUnits(pixels);
}

void Gesture::Offer(const Touch& touch) {
    // One finger can be offered several times in a frame, once for each hit under the bound
    // object.
    const bool known = std::ranges::find(m_touches, touch.id, &Touch::id) != m_touches.end();
    if (!known && std::ssize(m_touches) < maxTouches) m_touches.push_back(touch);
}

bool Gesture::FollowTouches() {
    // The lookup relies on every finger that is over being dropped in that same frame, because
    // Input forgets it in the next.
    for (Touch& touch : m_touches) touch = *Input::FindTouch(touch.id);
    const auto staying = std::ranges::count_if(m_touches, [](const Touch& touch) { return !touch.IsOver(); });
    // With minTouches at 2, losing one of two fingers ends an active gesture, while a waiting one
    // carries on with the finger that is left.
    const bool lifted = staying < (IsActive() ? std::max(minTouches, 1) : 1);
    // When the gesture is over, the lifted fingers stay listed, so that Judge and the last report
    // can still read them.
    if (!lifted) std::erase_if(m_touches, [](const Touch& touch) { return touch.IsOver(); });

    m_focus = m_delta = Vec2(0);
    for (const Touch& touch : m_touches) {
        m_focus += touch.position / static_cast<float>(m_touches.size());
        m_delta += touch.delta / static_cast<float>(m_touches.size());
    }
    m_recentDeltas[m_heldFrames++ % kVelocityFrames] = m_delta;
    Measure();
    return lifted;
}

void Gesture::Report(GestureState state) {
    m_state = state;
    Guarded(m_onState.Owner().GetHandle(), [this] { m_onState.CallInPlace(*this); });
    if (state == GestureState::Ended || state == GestureState::Failed) Reset();
}

void Gesture::Remove() {
    Reset();
    Retire();
}

}  // namespace Engine
