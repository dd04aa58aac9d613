#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Keeps its object's sprite in a shared colour.
class SpriteModularColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SpriteModularColor>& type);

    void UpdateColor();

    Engine::AssetRef<QY::Modular::ColorVariable> color;

private:
    void OnEnable() override { UpdateColor(); }
    void Update() override;

    Engine::Color m_lastColor;
};

/// Gives its object's image a shared colour when enabled.
class ImageModularColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ImageModularColor>& type);

    void SetColor();

    Engine::AssetRef<QY::Modular::ColorVariable> Color;
    bool update = false;  ///< and in every frame

private:
    void OnEnable() override { SetColor(); }
    void Update() override;
};

/// Gives its object's raw image a shared colour when enabled.
class RawImageModularColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RawImageModularColor>& type);

    Engine::AssetRef<QY::Modular::ColorVariable> Color;

private:
    void OnEnable() override;
};

/// Keeps its camera's background in a shared colour.
class CameraColorModular : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CameraColorModular>& type);

    Engine::AssetRef<QY::Modular::ColorVariable> Color;

private:
    void Start() override { Paint(); }
    void Update() override;
    void Paint();

    Engine::Color m_lastColor;
};
