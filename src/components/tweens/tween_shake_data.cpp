/*
 * Describes the shake settings to the engine and guards the two readings of strength. Each getter
 * names the mode it belongs to before it returns its field, so a caller that handles both kinds
 * has to ask `UseVectorStrength` first.
 */
#include "components/tweens/tween_shake_data.h"

#include <stdexcept>
#include <string>

using namespace Engine;

void TweenShakeData::Describe(Type<TweenShakeData>& type) {
    type.Field("_useVectorStrength", &TweenShakeData::m_useVectorStrength);
    type.Field("_duration", &TweenShakeData::m_duration);
    type.Field("_strengthValue", &TweenShakeData::m_strengthValue);
    type.Field("_strengthVector", &TweenShakeData::m_strengthVector);
    type.Field("_vibrato", &TweenShakeData::m_vibrato);
    type.Field("_randomness", &TweenShakeData::m_randomness);
    type.Field("_snapping", &TweenShakeData::m_snapping);
    type.Field("_fadeOut", &TweenShakeData::m_fadeOut);
}
ENGINE_REGISTER(TweenShakeData);

float TweenShakeData::StrengthValue() const {
    RequireVectorStrength(false);
    return m_strengthValue;
}

Vec3 TweenShakeData::StrengthVector() const {
    RequireVectorStrength(true);
    return m_strengthVector;
}

// `wanted` is the mode that the getter needs, while the message reports the mode that is set:
// calling `StrengthVector` on a scalar asset ends in "False".
void TweenShakeData::RequireVectorStrength(bool wanted) const {
    if (m_useVectorStrength == wanted) return;
    throw std::logic_error(std::string("Not permitted : Use Vector Strength is set to ") +
                           (m_useVectorStrength ? "True" : "False"));
}
