#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace DM {

/// Shows a downloaded picture. When the download fails, or is no picture, that is logged and the old one stays.
class RetrieveTextureTest : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RetrieveTextureTest>& type);

    void AssignTexture(std::string url);

    Engine::Ref<Engine::SpriteRenderer> spriterRenderer;  ///< both are the object's own by default
    Engine::Ref<Engine::Image> UIImage;
    std::string wwwTexture;
    Engine::Event<> AfterInfoFound;

private:
    Engine::Routine Download();
};

}  // namespace DM
