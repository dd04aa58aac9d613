#pragma once

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/math/vector.h"

/// Settings that several shakes share. Its strength is a number or a vector, and asking for the other one throws.
class TweenShakeData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<TweenShakeData>& type);

    bool UseVectorStrength() const { return m_useVectorStrength; }
    float StrengthValue() const;
    Engine::Vec3 StrengthVector() const;
    float Duration() const { return m_duration; }
    int Vibrato() const { return m_vibrato; }
    float Randomness() const { return m_randomness; }
    bool Snapping() const { return m_snapping; }
    bool FadeOut() const { return m_fadeOut; }

private:
    void RequireVectorStrength(bool wanted) const;

    bool m_useVectorStrength = false;
    float m_duration = 1;  ///< seconds
    float m_strengthValue = 1;
    Engine::Vec3 m_strengthVector{1};
    int m_vibrato = 10;
    float m_randomness = 90;  ///< degrees
    bool m_snapping = false;
    bool m_fadeOut = true;
};
