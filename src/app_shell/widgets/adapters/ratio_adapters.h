#pragma once

#include "engine/scene/behaviour.h"

// These fit their object to the screen's shape once, and do not follow later changes. "Small" is a tablet's 4:3, "big"
// a phone's 16:9, and "iphoneX" a long phone of 2:1 or more.

/// Sizes the virtual camera of its object, or else its camera.
class SetCameraSizeDependingOnScreenRatio : public Engine::Behaviour {
public:
    /// Here `Medium` is 16:9, and `Big` the long phone.
    enum class CurrentRatioType { Small, Medium, Big };

    static void Describe(Engine::Type<SetCameraSizeDependingOnScreenRatio>& type);

    void SetCameraSize();

    bool usePerspective = false;  ///< the sizes are fields of view, in degrees
    float ortographicSizeBigRatio = 12;
    float ortographicSizeSmallRatio = 12;
    bool useThirdSizeForIphoneX = false;
    float iphoneXRatio = 12;
    bool lerpBetweenRatios = false;
    bool setLocalPosition = false;
    Engine::Vec3 mediumRatioLocalPos{0}, smallRatioLocalPos{0}, iphoneXRatioLocalPos{0};

    // As last worked out.
    float m_currentOrtographicSize = 0;
    CurrentRatioType currentUsingRatio = CurrentRatioType::Medium;

private:
    void Start() override { SetCameraSize(); }
    CurrentRatioType MeasureBand() const;
    float LerpedSize() const;
    template <class T>
    T OfBand(T small, T medium, T big) const;
    template <class Lens>
    void Apply(Lens& lens) const;
};

class SetRectTransformSizeDependingOnScreenRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetRectTransformSizeDependingOnScreenRatio>& type);

    void UpdateSize();

    bool lerpBetweenValues = false;  ///< position and size, never the scale
    bool desactivateAfterStart = false;
    bool updateScale = false;
    Engine::Vec2 m_bigRatioPosition{0}, m_bigRatioSize{0};
    float m_bigRatioScale = 1;
    Engine::Vec2 m_smallRatioPosition{0}, m_smallRatioSize{0};
    float m_smallRatioScale = 1;
    Engine::Vec2 m_iphoneXRatioPosition{0}, m_iphoneXRatioSize{0};
    float m_iphoneXRatioScale = 1;

private:
    void Start() override;
    void Apply(Engine::Vec2 position, Engine::Vec2 size, float scale);
};

/// Here "medium" ends just short of 16:9.
class SetInitialPositionDependingOnRatio : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetInitialPositionDependingOnRatio>& type);

    bool useLocalPosition = false;
    Engine::Vec3 smallRatioStartPosition{0}, mediumRatioStartPosition{0}, bigRatioStartPosition{0};

private:
    void Start() override;
    Engine::Vec3 StartPosition() const;
};

/// Scales its object on a long phone, each time that it is enabled.
class SpriteCorrectorIphoneX : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpriteCorrectorIphoneX>& type);

    float scaleMultiplier = 1;

private:
    void OnEnable() override;
};
