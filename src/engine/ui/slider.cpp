/*
 * Keeps a number within a range, shown by a handle and a fill. `SetValue`, touches and range
 * changes all go through `SetValueWithoutNotify`; `SetValue` adds the event if the stored number
 * changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<TrackControl>();
    type.Field("fill", &Slider::fill);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("value", &Slider::m_value);
    type.Field("min", &Slider::m_min);
    type.Field("max", &Slider::m_max);
    type.Operation("SetValue", &Slider::SetValue);
}
ENGINE_REGISTER(Slider);

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = Clamp(wholeNumbers ? Round(value) : value, m_min, m_max);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Redraws even an unchanged value, since its fraction may have moved: 5 is 0.5 of 0..10 but
    // 0.25 of 0..20.
    SetValue(m_value);
}

void Slider::FollowFinger(float fraction, bool) { SetValue(Lerp(m_min, m_max, fraction)); }

void Slider::ShowValue() {
    // Equal ends pin the anchors to one point, so the handle keeps its own size along the track.
    if (handle) Span(*handle, Fraction(), Fraction());
    if (!fill) return;
    if (const Ref<Image> image = fill->GetComponent<Image>(); image && image->fill != Image::Fill::None) {
        image->fillAmount = Fraction();
    } else {
        Span(*fill, 0, Fraction());
    }
}

}  // namespace Engine
