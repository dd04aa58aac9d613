#pragma once

#include "engine/ui/track_control.h"

namespace Engine {

/// A number in a range, set by touching or dragging anywhere in the slider's rectangle.
class Slider : public TrackControl {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// In 0..1 over the range.
    float Fraction() const { return InverseLerp(m_min, m_max, m_value); }

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    /// Brings the value into the range.
    void SetRange(float min, float max);

    /// Stretched from the start of its parent to the value; an image with a `fill` gets the amount instead.
    Ref<RectTransform> fill;
    bool wholeNumbers = false;

private:
    void FollowFinger(float fraction, bool justPressed) override;
    void ShowValue() override;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
};

}  // namespace Engine
