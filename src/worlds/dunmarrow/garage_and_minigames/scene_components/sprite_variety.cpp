/*
 * Four independent components set the sprite or colour of what their object draws with.
 * SpriteAnimation keeps counting down and changing in Update; the others act at start or on
 * enabling. Empty lists are turned away before an index is drawn, since there is no valid index
 * into them.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/sprite_variety.h"

#include "engine/render/vector_renderer.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"

using namespace Engine;

namespace DM {
namespace {

struct SpriteTurn {
    size_t currentIndex = 0;
};

size_t RandomIndex(size_t count) { return size_t(QY::DataManager::GetRandomRange(0, int(count))); }

size_t NextIndex(size_t count) {
    size_t& index = State<SpriteTurn>().currentIndex;
    // Lists of different lengths share the count, so it is checked against this one: at 3, a list
    // of three starts again at 0 and leaves 1 for the next caller.
    if (index >= count) index = 0;
    return index++;
}

}  // namespace

void SpriteAnimation::Describe(Type<SpriteAnimation>& type) {
    type.Field("swichTime", &SpriteAnimation::swichTime);
    type.Field("sprites", &SpriteAnimation::sprites);
}
ENGINE_REGISTER(SpriteAnimation);

void SpriteAnimation::Start() {
    rend = GetComponent<SpriteRenderer>();
    Show(0);
}

void SpriteAnimation::Update() {
    currentTime -= Time::Delta();
    if (currentTime < 0) Show(spriteIndex + 1);
}

void SpriteAnimation::Show(size_t index) {
    if (sprites.empty()) return;
    // Wraps after the last: with 4 sprites, index 4 shows the first.
    spriteIndex = index % sprites.size();
    rend->sprite = sprites[spriteIndex];
    // Starts from the full time again, so what the last frame ran over is dropped.
    currentTime = swichTime;
}

void RandomSpriteColor::Describe(Type<RandomSpriteColor>& type) {
    type.Field("colors", &RandomSpriteColor::colors);
    type.Shorthand("colors");
}
ENGINE_REGISTER(RandomSpriteColor);

void RandomSpriteColor::Start() {
    if (colors.empty()) return;
    const Color color = colors[RandomIndex(colors.size())];
    // The sprite renderer goes first; if the object has both, the vector art keeps its colour.
    if (const auto sprite = GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    } else if (const auto vectorArt = GetComponent<VectorRenderer>()) {
        vectorArt->color = color;
    }
}

ENGINE_REGISTER(CorrectSpritesDefault);

void CorrectSpritesDefault::OnEnable() {
    const AssetRef<Material>& shared = GetComponent<SpriteRenderer>()->material;
    if (shared) shared->SetColor("_Color", QY::Constants::Colors::White);
}

void ChooseSpriteAtStart::Describe(Type<ChooseSpriteAtStart>& type) {
    type.Field("sprites", &ChooseSpriteAtStart::sprites);
    type.Field("useRandom", &ChooseSpriteAtStart::useRandom);
}
ENGINE_REGISTER(ChooseSpriteAtStart);

void ChooseSpriteAtStart::Start() {
    if (sprites.empty()) return;
    const size_t index = useRandom ? RandomIndex(sprites.size()) : NextIndex(sprites.size());
    GetComponent<SpriteRenderer>()->sprite = sprites[index];
}

}  // namespace DM
