#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

/// Gives its object's sprite renderer one of several pictures.
class SetRandomSprite : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetRandomSprite>& type);

    void Set();

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    bool setSpriteOnStart = true;
    bool setSpriteOnEnable = false;

private:
    void OnEnable() override;
    void Start() override;
};

/// The same, but drawn from the data manager's generator, so that a map's seed decides it.
class RandomSpriteOnStart : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RandomSpriteOnStart>& type);

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;

private:
    void Start() override;
};

/// Gives its object's UI image one of several pictures each time it is enabled.
class SetImageSpriteOnEnable : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetImageSpriteOnEnable>& type);

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;

private:
    void OnEnable() override;
};
