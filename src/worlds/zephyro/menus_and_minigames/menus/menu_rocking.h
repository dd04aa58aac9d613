#pragma once

#include "engine/scene/transform.h"

namespace ZEPHYRO {

/// Rocks a menu's button gently from side to side for as long as it lives, unless something already tweens it.
void StartMenuRocking(Engine::Transform& rocked);

}  // namespace ZEPHYRO
