/*
 * Picks a picture from a list and puts it on the object's sprite renderer or UI image. The three
 * components differ in when they pick and in which random generator they use. With an empty list
 * or no component to draw on, the present picture stays.
 */
#include "components/looks/random_sprites.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/core/data_manager.h"

using namespace Engine;

void SetRandomSprite::Describe(Type<SetRandomSprite>& type) {
    type.Field("sprites", &SetRandomSprite::sprites);
    type.Field("setSpriteOnStart", &SetRandomSprite::setSpriteOnStart);
    type.Field("setSpriteOnEnable", &SetRandomSprite::setSpriteOnEnable);
    type.Operation("Set", &SetRandomSprite::Set);
    type.Shorthand("sprites");
}
ENGINE_REGISTER(SetRandomSprite);

void SetRandomSprite::Set() {
    const Ref<SpriteRenderer> rend = GetComponent<SpriteRenderer>();
    // The picks are independent, so the same picture may come up again.
    if (rend && !sprites.empty()) rend->sprite = Random::Pick(sprites);
}

void SetRandomSprite::OnEnable() {
    if (setSpriteOnEnable) Set();
}

void SetRandomSprite::Start() {
    // With both flags on, enabling and starting each make a pick, and the later one stays.
    if (setSpriteOnStart) Set();
}

void RandomSpriteOnStart::Describe(Type<RandomSpriteOnStart>& type) {
    type.Field("sprites", &RandomSpriteOnStart::sprites);
    type.Shorthand("sprites");
}
ENGINE_REGISTER(RandomSpriteOnStart);

void RandomSpriteOnStart::Start() {
    const Ref<SpriteRenderer> rend = GetComponent<SpriteRenderer>();
    // The result is used as an index, so the upper bound must be exclusive: four sprites ask for 0
    // to 4 and need 0 to 3. When the test fails, no number is drawn.
    if (rend && !sprites.empty())
        rend->sprite = sprites[QY::DataManager::GetRandomRange(0, static_cast<int>(sprites.size()))];
}

void SetImageSpriteOnEnable::Describe(Type<SetImageSpriteOnEnable>& type) {
    type.Field("sprites", &SetImageSpriteOnEnable::sprites);
    type.Shorthand("sprites");
}
ENGINE_REGISTER(SetImageSpriteOnEnable);

void SetImageSpriteOnEnable::OnEnable() {
    const Ref<Image> image = GetComponent<Image>();
    if (image && !sprites.empty()) image->sprite = Random::Pick(sprites);
}
