#pragma once

#include "engine/ui/control.h"

namespace Engine {

/// What sliders and scrollbars share: a value that follows a finger along a track, and a handle that shows it.
class TrackControl : public Control, public IDragListener {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Type<TrackControl>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Direction direction = Direction::LeftToRight;
    /// Its parent's rectangle is the track.
    Ref<RectTransform> handle;
    /// Raised for every change of the value, also one made by code.
    Event<float> onValueChanged;

protected:
    void Wake() override;
    bool FillsRectangle() const override { return true; }

    /// `fraction` is 0 at the track's start and 1 at its end, and goes on beyond them.
    virtual void FollowFinger(float fraction, bool justPressed) = 0;
    virtual void ShowValue() = 0;
    /// Anchors a part between two fractions of the track.
    void Span(RectTransform& part, float from, float to) const;

private:
    Axis TrackAxis() const { return direction <= Direction::RightToLeft ? kHorizontal : kVertical; }
    /// Converts between fractions of the track and of its rectangle, either way.
    float Oriented(float fraction) const;
    void Follow(const PointerEvent& event, bool justPressed);
};

}  // namespace Engine
