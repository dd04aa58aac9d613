#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/input/touch.h"

namespace Engine {

class Node;
class SceneObject;

enum class GestureState {
    Possible,   ///< waiting for fingers, or still judging them; never reported
    Began,      ///< once
    Executing,  ///< in every later frame while the fingers stay down, moving or not
    Ended,      ///< after every Began, unless the gesture is reset or removed first
    Failed,     ///< the fingers did something else; there was no Began
};

/// Follows the fingers that it is offered and reports each state that it reaches. Made by `Gestures::Add`.
/// Positions are screen pixels from the bottom left.
class Gesture : public Object {
public:
    /// From now on only touches that begin on a collider or graphic of that object, or of a child, reach it, and it is
    /// removed with the object. Unbound, it covers the whole screen.
    void BindTo(const Node& object);
    Ref<SceneObject> View() const { return m_view; }

    /// Lets go of its fingers without a report. They start nothing more; the next finger does.
    void Reset();

    GestureState State() const { return m_state; }
    /// Began or Executing.
    bool IsActive() const { return m_state == GestureState::Began || m_state == GestureState::Executing; }
    /// Oldest first. At Ended these are the fingers as they lifted.
    std::span<const Touch> Touches() const { return m_touches; }
    /// The middle of the fingers.
    Vec2 Focus() const { return m_focus; }
    /// How far they moved in this frame.
    Vec2 Delta() const { return m_delta; }
    /// Pixels a second, over the last few frames.
    Vec2 Velocity() const;

    int minTouches = 1;
    int maxTouches = 1;
    /// For things to be dragged one at a time: it leaves a finger to any bound gesture in front of it, and does not
    /// begin while a gesture of another object is active.
    bool exclusive = false;

protected:
    enum class Verdict { Undecided, Recognized, Rejected };

    /// Asked in each frame in which it is Possible and has enough fingers.
    virtual Verdict Judge(bool lifted) const = 0;
    /// Brings the subclass's own readings up to date with this frame's fingers.
    virtual void Measure() {}
    virtual void OnReset() {}
    /// Whether it is reset when another gesture of its object begins.
    virtual bool GivesWay() const { return false; }

    /// This frame included.
    float HeldSeconds() const;
    /// How far the finger that strayed most is from where it came down, in gesture units.
    float StrayedUnits() const;

private:
    friend class GestureSystem;

    static constexpr int kVelocityFrames = 5;

    void Offer(const Touch& touch);
    /// Reads this frame's fingers. True when too few stay down to go on.
    bool FollowTouches();
    void Report(GestureState state);
    void Remove();

    Callback<Gesture&> m_onState;
    Ref<SceneObject> m_view;
    bool m_bound = false;
    GestureState m_state = GestureState::Possible;
    std::vector<Touch> m_touches;
    Vec2 m_focus{0};
    Vec2 m_delta{0};
    std::array<Vec2, kVelocityFrames> m_recentDeltas{};
    int m_heldFrames = 0;
};

}  // namespace Engine
