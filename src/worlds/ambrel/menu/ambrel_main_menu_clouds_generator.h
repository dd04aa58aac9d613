#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

/// Clouds loaded by address that drift across the selection screen's sky, the small ones faster, with a touch of
/// parallax against the camera.
class AmbrelMainMenuCloudsGenerator : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelMainMenuCloudsGenerator>& type);

    void SetColor(Engine::Color color);
    void InstantiateCloud(const Engine::AssetRef<Engine::Template>& cloud);
    void RepositionAll();
    void RepositionInstance(Engine::Transform& cloud, bool goingForward);

    std::string addressablesPath = "Ambrel/Addressable_Resources/Templates/Background/";
    int numberOfSpawns = 12;
    std::vector<std::string> parallaxObjectsPath;
    Engine::Vec3 startScale{0.75f, 0.75f, 1};
    Engine::Vec2 parallaxMovement{1, 0};
    Engine::Vec3 parallaxOffset{-20, 0, 0};
    Engine::Vec2 cloudYRange{2, 6};
    Engine::Vec2 cloudScaleRange{0.1f, 0.4f};
    Engine::Vec2 cloudDistanceRange{3, 5.5f};
    float cloudSpeed = 0.02f;
    bool loop = false;
    float timeToUpdatePositions = 5;  ///< seconds

    const std::vector<Engine::Ref<Engine::Transform>>& Clouds() const { return listOfObjects; }

private:
    void Start() override { StartTask(SetUp()); }
    void Update() override;
    Engine::Task<> SetUp();
    void ApplyColor();

    float distanceBetweenAllBlocks = 0;
    std::vector<float> distances;
    float xPosProgress = 0;
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Vec3 parallaxStartPos{0};
    std::vector<Engine::Ref<Engine::Transform>> listOfObjects;
    Engine::Vec3 finalParallax{0};  ///< where the generator stands this frame
    float timer = 0;
    Engine::Color m_newColor;
    bool m_changeColor = false;
    bool m_init = false;
    float m_randomScale = 1;  ///< of the last cloud made
};
