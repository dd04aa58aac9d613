#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/singleton.h"
#include "worlds/ambrel/constants.h"

class AmbrelCharacter;

namespace VBAMBREL {

class AmbrelEnvironmentSettings;
class AmbrelShape;

/// The game scene's endless round: a picture drawn at random, the chosen symbol in it to trace, a celebration, and
/// the next picture. After three pictures the next symbol of the table follows.
class AmbrelGameController : public Singleton<AmbrelGameController> {
public:
    static constexpr char ambrelEnvironmentsPath[] = "Ambrel/Addressable_Resources/Templates/Environments/";
    static constexpr char ambrelLettersPath[] = "Ambrel/Addressable_Resources/Templates/Letters/";

    static void Describe(Engine::Type<AmbrelGameController>& type);

    void StartNewGame() { ShowWaitingCanvasAndLoadNewGame(); }
    void StartNewGame(bool showWaitingCanvas);
    void LoadNewGame();
    void OnEnvironmentLoaded(Engine::AssetRef<Engine::Template> loaded);
    void InstantiateAmbrelShape();
    void OnLetterRetrievedCompleted(Engine::AssetRef<Engine::Template> loaded);
    void ShowWaitingCanvasAndLoadNewGame();
    void HideWaitingCanvas();
    void SetWaitingCanvasFalse();

    Engine::Ref<AmbrelShape> CurrentShape() const { return m_ambrelShape; }
    Engine::Ref<AmbrelEnvironmentSettings> CurrentEnvironment() const { return m_environmentSettings; }

    Environments currentEnvironment = Environments::Road;
    int numberOfLettersToDo = 3;
    float characterSpeed = 1;
    int currentNumberOfLettersDone = 0;
    Engine::Ref<Engine::ParticleSystem> connectedParticles;
    Engine::AssetRef<Engine::Material> defaultParticlesMaterial;
    Engine::Ref<Engine::CanvasGroup> waitingCanvas;
    std::string musicAdress = "M_APP_Ambrel_Loop_01.ogg";
    /// For trying one picture over and over; honoured only in a developer's run (the setting `debug`).
    bool useEditorEnvironment = false;
    Environments editorEnvironment = Environments::Countryside;

private:
    void Start() override;
    void OnLoadFailed();
    Engine::Task<> BackToSelection();

    Engine::Ref<AmbrelShape> m_ambrelShape;
    Engine::Ref<AmbrelEnvironmentSettings> m_environmentSettings;
    Engine::Ref<AmbrelCharacter> m_currentCharacter;
    int m_lastEnvironment = 1;
    bool m_leaving = false;
};

}  // namespace VBAMBREL
