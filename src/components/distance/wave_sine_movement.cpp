/*
 * Swings the object along movementVector and about z on sines of one clock, m_time, which runs
 * only while move is set. OnStart takes the start position and angle, and each step advances the
 * clock before it places the object. Update makes that step only with updateOnPlayerDistance off;
 * otherwise OnUpdate is left to the base class.
 */
#include "components/distance/wave_sine_movement.h"

#include <cmath>

using namespace Engine;

void WaveSineMovement::Describe(Type<WaveSineMovement>& type) {
    type.Base<UpdaterOnDistanceBehaviour>();
    type.Field("move", &WaveSineMovement::move);
    type.Field("updateOnPlayerDistance", &WaveSineMovement::updateOnPlayerDistance);
    type.Field("movementVector", &WaveSineMovement::movementVector);
    type.Field("useLocalPos", &WaveSineMovement::useLocalPos);
    type.Field("movementAmplitude", &WaveSineMovement::movementAmplitude);
    type.Field("movementFrequency", &WaveSineMovement::movementFrequency);
    type.Field("rotationAmplitude", &WaveSineMovement::rotationAmplitude);
    type.Field("rotationFrequency", &WaveSineMovement::rotationFrequency);
    type.Operation("ResetStartPosition", &WaveSineMovement::ResetStartPosition);
}
ENGINE_REGISTER(WaveSineMovement);

void WaveSineMovement::ResetStartPosition(Vec3 worldPos) {
    m_startPos = worldPos;
    // At time 0 each sine is 0, so the swing starts again from its centre.
    m_time = 0;
}

void WaveSineMovement::OnStart() {
    ResetStartPosition(GetTransform().Position());
    m_startRot = GetTransform().LocalEulerAngles().z;
}

void WaveSineMovement::Update() {
    if (!updateOnPlayerDistance) OnUpdate();
}

void WaveSineMovement::OnUpdate() {
    if (!move) return;
    m_time += Time::Delta();
    Bob();
    if (rotationAmplitude != 0 && rotationFrequency != 0) Rock();
}

void WaveSineMovement::Bob() {
    // With the defaults, 1.57 seconds in, the sine of -1.57 is about -1 and y is offset by -0.1: a
    // negative frequency goes down first.
    const Vec2 offset = movementVector * (Sine(movementFrequency) * movementAmplitude);
    // Sets the whole position from m_startPos, so a move made elsewhere is overwritten at the next
    // step.
    if (!useLocalPos) return GetTransform().SetPosition(m_startPos + ToVec3(offset));
    if (movementVector.x != 0) GetTransform().SetLocalPositionX(offset.x);
    if (movementVector.y != 0) GetTransform().SetLocalPositionY(offset.y);
}

void WaveSineMovement::Rock() {
    const float angle = m_startRot + Sine(rotationFrequency) * rotationAmplitude;
    GetTransform().SetLocalEulerAngles(WithZ(GetTransform().LocalEulerAngles(), angle));
}

float WaveSineMovement::Sine(float frequency) const { return static_cast<float>(std::sin(m_time * frequency)); }
