#pragma once

#include <cstdint>

/// The frame clock, in seconds. Every frame is one fixed step, so "real" time too is counted in frames.
namespace Engine::Time {

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.0f / kFramesPerSecond;

/// This frame's length in game time, also in `FixedUpdate`: `kStep` times the time scale.
float Delta();
float Now();
/// Since the runtime began, whatever the time scale.
float RealNow();
float SinceSceneLoad();
int64_t Frame();

/// `Now` without a float's rounding, which reaches a millisecond in a long afternoon.
double PreciseNow();

/// The processor time that the calling thread has taken so far, in milliseconds: a wait for a busy machine adds none.
double ThreadProcessorMilliseconds();

float Scale();
/// Takes effect with the next frame. At 0 there is no fixed update and no physics step.
void SetScale(float scale);

namespace Detail {
void Advance();
void MarkSceneLoad();
}  // namespace Detail

}  // namespace Engine::Time
