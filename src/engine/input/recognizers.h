#pragma once

#include "engine/input/gesture.h"

namespace Engine {

// Distances are gesture units: see `Gestures::PixelsToUnits`.

/// A finger that lifts near where it came down, however late: small children press long. Began and Ended come
/// together, as it lifts. It gives way to any other gesture of its object that begins first.
class TapGesture : public Gesture {
public:
    float moveThreshold = 0.35f;

private:
    Verdict Judge(bool lifted) const override;
    bool GivesWay() const override { return true; }
};

/// A finger that stays for a while and may then go anywhere. With a short duration it is the way to follow a finger.
class LongPressGesture : public Gesture {
public:
    float minimumDuration = 0.6f;  ///< seconds; up to a frame's length, it begins as the finger comes down
    float moveThreshold = 0.35f;   ///< it fails if the finger goes farther before that

private:
    Verdict Judge(bool lifted) const override;
};

/// A finger that has moved.
class PanGesture : public Gesture {
public:
    float moveThreshold = 0.2f;

private:
    Verdict Judge(bool lifted) const override;
};

/// What pinching and rotating share: they watch the line between two fingers.
class TwoFingerGesture : public Gesture {
protected:
    TwoFingerGesture() { minTouches = maxTouches = 2; }

    /// From the first finger to the second: now, a frame ago, and when both were first down. Zero without two fingers.
    Vec2 m_span{0}, m_previousSpan{0}, m_startSpan{0};

private:
    void Measure() override;
    void OnReset() override { m_span = m_previousSpan = m_startSpan = Vec2(0); }
};

class PinchGesture : public TwoFingerGesture {
public:
    /// The factor by which the fingers spread in this frame.
    float ScaleDelta() const;

    float spreadThreshold = 0.15f;

private:
    Verdict Judge(bool lifted) const override;
};

class RotationGesture : public TwoFingerGesture {
public:
    /// Degrees that the fingers turned in this frame, anticlockwise.
    float RotationDelta() const;

    float angleThreshold = 3;  ///< degrees

private:
    Verdict Judge(bool lifted) const override;
};

}  // namespace Engine
