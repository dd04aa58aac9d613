#pragma once

#include "engine/ui/track_control.h"

namespace Engine {

/// Shows and sets how far a scroll view has scrolled, in 0..1. Give its handle `anchor: stretch`.
class Scrollbar : public TrackControl {
public:
    static void Describe(Type<Scrollbar>& type);

    float GetValue() const { return m_value; }
    void SetValue(float value);
    /// Without raising the event. `handleSize` is the handle's share of the track.
    void Show(float value, float handleSize);

private:
    void FollowFinger(float fraction, bool justPressed) override;
    void ShowValue() override;
    float HandleStart() const { return m_value * (1 - m_handleSize); }

    float m_value = 0;
    float m_handleSize = 0.2f;
    float m_grip = 0;  ///< from the handle's start to the finger, as a share of the track
};

}  // namespace Engine
