#pragma once

#include "engine/math/rotation.h"

/// Easing and quaternion helpers for the splines.
namespace MathUtils {

/// An ease-in over [0, k1] and an ease-out over [k2, 1], linear between. `t` is held to [0, 1], so a long frame
/// cannot push it past the end.
float Ease(float t, float k1, float k2);

float GetQuatLength(Engine::Quat q);
Engine::Quat GetQuatConjugate(Engine::Quat q);
Engine::Quat GetQuatLog(Engine::Quat q);
Engine::Quat GetQuatExp(Engine::Quat q);
/// Spherical interpolation that keeps to the arc from p to q, even the long way round.
Engine::Quat Slerp(Engine::Quat p, Engine::Quat q, float t);
/// The inner control of squad at q1.
Engine::Quat GetSquadIntermediate(Engine::Quat q0, Engine::Quat q1, Engine::Quat q2);
Engine::Quat GetQuatSquad(float t, Engine::Quat q0, Engine::Quat q1, Engine::Quat a0, Engine::Quat a1);

}  // namespace MathUtils
