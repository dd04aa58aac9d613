#pragma once

#include <optional>

#include "engine/tween/detail/timeline.h"
#include "engine/tween/tween_property.h"

namespace Engine {

/// Takes one property of one object straight from its start value to an end value. Subclasses take other routes.
class PropertyTimeline : public Timeline {
public:
    PropertyTimeline(Handle subject, TweenProperty property, Vec4 goal, float seconds);

    void StartAt(Vec4 start);
    void TurnRound();
    void TakeTimeAsSpeed();
    void Reaim(Vec4 goal, float seconds);
    void Measure() override;

    const Vec4& LastValue() const { return m_last; }

    bool relative = false;
    bool snapped = false;

protected:
    /// Runs once `m_start` and `m_end` are known, and may change the end.
    virtual void PlanRoute() {}
    virtual float RouteLength() const;
    virtual Vec4 ValueAt(float progress) const;

    Vec4 m_start;
    Vec4 m_end;

private:
    void Begin() override;
    void Show(float progress) override;
    void Write(const Vec4& value);

    TweenProperty m_property;
    Vec4 m_last;
    Vec4 m_goal;  ///< the end as it was given
    std::optional<Vec4> m_givenStart;
    std::optional<float> m_speed;
};

}  // namespace Engine
