/*
 * Sets up one picture's sound and particle materials when it wakes, plays its ending, and hands
 * out random decorations for its strokes. Wake finds the character and the props that the later
 * methods use. AnimateEnding then runs a timed sequence of particles, character and props.
 * GetObjectToInstantiate keeps the last decoration and a list of the others between its calls, so
 * its results depend on their order.
 */
#include "worlds/ambrel/game/ambrel_environment_settings.h"

#include "engine/core/log.h"
#include "framework/core/data_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/ambrel/game/ambrel_character.h"
#include "worlds/ambrel/game/ambrel_game_controller.h"
#include "worlds/ambrel/props/ambrel_environment_props_settings.h"

using namespace Engine;

namespace VBAMBREL {
namespace {

// The ending's steps, in seconds after the one before.
constexpr float kParticlesDelay = 0.1f, kCharacterDelay = 0.25f, kPropsDelay = 0.15f;

}  // namespace

void AmbrelEnvironmentSettings::Describe(Type<AmbrelEnvironmentSettings>& type) {
    using Self = AmbrelEnvironmentSettings;
    type.Field("environmentShape", &Self::environmentShape);
    type.Field("primaryMaterial", &Self::primaryMaterial);
    type.Field("secondaryMaterial", &Self::secondaryMaterial);
    type.Field("objectsToInstantiate", &Self::objectsToInstantiate);
    type.Field("backgroundColor", &Self::backgroundColor);
    type.Field("letterColor", &Self::letterColor);
    type.Field("fingerParticles", &Self::fingerParticles);
    type.Field("endingParticleMaterials", &Self::endingParticleMaterials);
    type.Field("lineRendererGradient", &Self::lineRendererGradient);
    type.Field("useLetterColorForFeedbackGradient", &Self::useLetterColorForFeedbackGradient);
    type.Field("feedbacksGradient", &Self::feedbacksGradient);
    type.Field("lineTextureMode", &Self::lineTextureMode);
    type.Field("lineRendererEndCapVertices", &Self::lineRendererEndCapVertices);
    type.Field("instantiationSeparations", &Self::instantiationSeparations);
    type.Field("instantiationMinMaxScales", &Self::instantiationMinMaxScales);
    type.Field("instantiateAtStartAndEnd", &Self::instantiateAtStartAndEnd);
    type.Field("rotateAlongCurve", &Self::rotateAlongCurve);
    type.Field("setInstantiationObjectSortingOrderSameAsLineRenderer",
               &Self::setInstantiationObjectSortingOrderSameAsLineRenderer);
    type.Field("widthCurve", &Self::widthCurve);
    type.Field("useSecondaryLineRenderer", &Self::useSecondaryLineRenderer);
    type.Field("secondaryLineRendererGradient", &Self::secondaryLineRendererGradient);
    type.Field("secondLineEndCapVertices", &Self::secondLineEndCapVertices);
    type.Field("secondLineWidthSum", &Self::secondLineWidthSum);
    type.Field("secondLineGoesBack", &Self::secondLineGoesBack);
    type.Field("endingParticles", &Self::endingParticles).Required();
    type.Field("character", &Self::character);
    type.Field("ambianceClipName", &Self::ambianceClipName);
    type.Check([](const Self& self, Checker& checker) {
        if (self.instantiationSeparations < 1) checker.Fail("instantiationSeparations must be 1 or more");
        // GetObjectToInstantiate relies on this. It leaves out the last decoration by comparing,
        // so with A, A, B the list of the others has one entry after A but two after B. An index
        // of 1 drawn from the longer list would then lie outside the shorter.
        for (size_t i = 0; i < self.objectsToInstantiate.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (self.objectsToInstantiate[i] == self.objectsToInstantiate[j])
                    checker.Fail("each decoration may be listed once");
            }
        }
    });
}
ENGINE_REGISTER(AmbrelEnvironmentSettings);

void AmbrelEnvironmentSettings::Wake() {
    // One fewer than the decorations, as one is always left out. The test for empty is needed
    // because the unsigned size would wrap around below zero.
    if (!objectsToInstantiate.empty()) m_objectPosibilities.resize(objectsToInstantiate.size() - 1);
    if (!ambianceClipName.empty()) {
        QY::SoundManager::PlayAmbiance(ambianceClipName);
    } else {
        // Without a clip of its own the picture is silent, instead of keeping the ambiance of the
        // one before.
        QY::SoundManager::StopAmbiance();
    }
    // Inactive children count too, because the character may stay switched off until Ending
    // activates it.
    if (!character) character = GetComponentInChildren<AmbrelCharacter>(Inactive::Include);
    m_propsSettings = GetComponent<AmbrelEnvironmentPropsSettings>();

    const auto game = AmbrelGameController::Instance();
    const Ref<ParticleSystem> connected = game ? game->connectedParticles : Ref<ParticleSystem>{};
    if (endingParticleMaterials) {
        if (connected) connected->material = endingParticleMaterials;
        if (endingParticles) endingParticles->material = endingParticleMaterials;
    } else if (connected && game->defaultParticlesMaterial) {
        // The connected particles belong to the controller and outlast the picture, so they would
        // otherwise keep the material of an earlier one. `connected` can be set only when `game`
        // is, which is why `game` is not tested again.
        connected->material = game->defaultParticlesMaterial;
    }
}

void AmbrelEnvironmentSettings::Start() {
    if (m_propsSettings) m_propsSettings->PlayIdleLoopAnimations();
}

// The end of the character's run is what makes the controller start the next picture, so there is
// no ending without a character.
void AmbrelEnvironmentSettings::AnimateEnding() {
    if (!character) {
        Log::Error("No character found!");
        return;
    }
    StartRoutine(Ending());
}

// Counted from the start, the particles play at 0.1 seconds, the character sets off at 0.35 and
// the props follow at 0.5.
Routine AmbrelEnvironmentSettings::Ending() {
    co_await Seconds(kParticlesDelay);
    if (!endingParticles) co_return;
    endingParticles->Play();
    co_await Seconds(kCharacterDelay);
    character->Owner().SetActive(true);
    character->AnimateCharacter();
    co_await Seconds(kPropsDelay);
    if (m_propsSettings) m_propsSettings->PlayEndingAnimations();
}

void AmbrelEnvironmentSettings::PlayPropsTouchAnimationIfTouched(Vec3 worldTouchPos) {
    if (m_propsSettings) m_propsSettings->PlayTouchAnimationOnObjectTouched(worldTouchPos);
}

// Draws from all decorations the first time, and later from all but the last one given. With A, B,
// C and 1 drawn each time, the first call gives B; the second chooses from A, C and gives C; the
// third chooses from A, B and gives B.
AssetRef<Template> AmbrelEnvironmentSettings::GetObjectToInstantiate() {
    if (objectsToInstantiate.empty()) return {};
    if (objectsToInstantiate.size() == 1) return objectsToInstantiate.front();
    // On later calls this refers to the very list that is cleared below, so only its size and the
    // drawn index may be used after that.
    const std::vector<AssetRef<Template>>& candidates =
        m_firstInstantiation ? objectsToInstantiate : m_objectPosibilities;
    const int drawn = QY::DataManager::GetRandomRange(0, static_cast<int>(candidates.size()));
    const bool first = m_firstInstantiation;
    // The first decoration has to be known before the list is rebuilt, since the rebuild leaves it
    // out.
    if (first) m_lastObjectInstantiated = candidates[drawn];
    m_objectPosibilities.clear();
    for (const AssetRef<Template>& decoration : objectsToInstantiate) {
        if (decoration != m_lastObjectInstantiated) m_objectPosibilities.push_back(decoration);
    }
    if (first) {
        m_firstInstantiation = false;
        return m_lastObjectInstantiated;
    }
    // The list was rebuilt without the last decoration and is as long as the one drawn from, so
    // the index still fits.
    m_lastObjectInstantiated = m_objectPosibilities[drawn];
    return m_lastObjectInstantiated;
}

}  // namespace VBAMBREL
