#pragma once

#include "engine/scene/behaviour.h"

/// Takes one of two local rotations, by whether another transform is mirrored.
class RotateDependingOnTransformScale : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RotateDependingOnTransformScale>& type);

    Engine::Ref<Engine::Transform> transformThatScales;
    Engine::Vec3 positiveScaleRotation{0};  ///< degrees
    Engine::Vec3 negativeScaleRotation{0};

private:
    void Update() override;

    Engine::Vec3 m_lastScale{0};
};
