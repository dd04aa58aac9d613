#pragma once

#include "engine/scene/behaviour.h"

/// Leaves the colliders and renderers of its object out of the bounds gathered above it.
class UpdaterOnDistanceIgnoreOcclusion : public Engine::Behaviour {};

/// Stretches the bounds gathered above it to its object's position.
class UpdaterOnDistanceOcclusionExtension : public Engine::Behaviour {};
