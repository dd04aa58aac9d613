#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

// Components that vary the sprite renderer on their object, so that repeated scenery needs only one template.
namespace DM {

/// Shows its sprites in turn, for ever.
class SpriteAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpriteAnimation>& type);

    float swichTime = 0;  ///< seconds for each sprite
    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;

private:
    void Start() override;
    void Update() override;
    void Show(size_t index);

    Engine::Ref<Engine::SpriteRenderer> rend;
    float currentTime = 0;  ///< left for the sprite that shows
    size_t spriteIndex = 0;
};

/// Also works on a vector renderer.
class RandomSpriteColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RandomSpriteColor>& type);

    std::vector<Engine::Color> colors;

private:
    void Start() override;
};

/// Takes the tint off the renderer's material, and so off everything that shares it.
class CorrectSpritesDefault : public Engine::Behaviour {
private:
    void OnEnable() override;
};

/// Picks a sprite at random, or else the next in a count that all instances share.
class ChooseSpriteAtStart : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ChooseSpriteAtStart>& type);

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    bool useRandom = false;

private:
    void Start() override;
};

}  // namespace DM
