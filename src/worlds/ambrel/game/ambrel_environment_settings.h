#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/stroke_renderer.h"
#include "engine/scene/template.h"
#include "worlds/ambrel/tracing/shape_type.h"

class AmbrelCharacter;

namespace VBAMBREL {

class AmbrelEnvironmentPropsSettings;

/// One picture to trace in: how its strokes look, what it drops along them, and how it celebrates.
class AmbrelEnvironmentSettings : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AmbrelEnvironmentSettings>& type);

    Engine::Ref<AmbrelEnvironmentPropsSettings> PropSettings() const { return m_propsSettings; }
    void AnimateEnding();
    void PlayPropsTouchAnimationIfTouched(Engine::Vec3 worldTouchPos);
    bool HasObjectToInstantiate() const { return !objectsToInstantiate.empty(); }
    /// The next decoration: never the same twice running, when there are two or more.
    Engine::AssetRef<Engine::Template> GetObjectToInstantiate();

    ShapeType environmentShape = ShapeType::LineRenderer;
    Engine::AssetRef<Engine::Material> primaryMaterial;
    Engine::AssetRef<Engine::Material> secondaryMaterial;
    std::vector<Engine::AssetRef<Engine::Template>> objectsToInstantiate;
    Engine::Color backgroundColor{1, 1, 1, 1};
    Engine::Color letterColor{1, 1, 1, 1};
    Engine::Ref<Engine::ParticleSystem> fingerParticles;
    Engine::AssetRef<Engine::Material> endingParticleMaterials;
    Engine::Gradient lineRendererGradient;
    bool useLetterColorForFeedbackGradient = false;
    Engine::Gradient feedbacksGradient;
    Engine::LineTextureMode lineTextureMode = Engine::LineTextureMode::Tile;
    int lineRendererEndCapVertices = 6;
    int instantiationSeparations = 1;  ///< world units between decorations, or nodes between them on a line
    Engine::Vec2 instantiationMinMaxScales{0.5f, 1};
    bool instantiateAtStartAndEnd = true;
    bool rotateAlongCurve = true;
    bool setInstantiationObjectSortingOrderSameAsLineRenderer = false;
    Engine::Curve widthCurve = Engine::Curve::Constant(1);  ///< world units
    bool useSecondaryLineRenderer = false;
    Engine::Gradient secondaryLineRendererGradient;
    int secondLineEndCapVertices = -1;  ///< below zero: the main line's
    float secondLineWidthSum = 1;       ///< world units
    bool secondLineGoesBack = true;
    Engine::Ref<Engine::ParticleSystem> endingParticles;
    Engine::Ref<AmbrelCharacter> character;
    std::string ambianceClipName;

private:
    void Wake() override;
    void Start() override;
    Engine::Routine Ending();

    Engine::Ref<AmbrelEnvironmentPropsSettings> m_propsSettings;
    Engine::AssetRef<Engine::Template> m_lastObjectInstantiated;
    std::vector<Engine::AssetRef<Engine::Template>> m_objectPosibilities;
    bool m_firstInstantiation = true;
};

}  // namespace VBAMBREL
