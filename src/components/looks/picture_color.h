#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

/// The colour of the object's sprite renderer, else of its vector renderer; null when it has neither.
Engine::Color* PictureColorOf(const Engine::Node& object);
