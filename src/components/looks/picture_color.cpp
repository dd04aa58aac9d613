/*
 * Finds the colour inside the renderer component itself, so writing through the pointer recolours
 * the object at once.
 */
#include "components/looks/picture_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"

using namespace Engine;

Color* PictureColorOf(const Node& object) {
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) return &sprite->color;
    if (const auto vector = object.GetComponent<VectorRenderer>()) return &vector->color;
    return nullptr;
}
