/*
 * Keeps the tracing game going from picture to picture. LoadNewGame draws a picture and requests
 * its template; OnEnvironmentLoaded replaces the old picture, moves the count or the symbol on,
 * and requests the letter; OnLetterRetrievedCompleted sets the letter up and uncovers the scene.
 * The end of the character's run starts the next round behind the waiting canvas. A load that
 * fails at either stage leads back to the selection scene.
 */
#include "worlds/ambrel/game/ambrel_game_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/ambrel/game/ambrel_character.h"
#include "worlds/ambrel/game/ambrel_environment_settings.h"
#include "worlds/ambrel/game_manager_app_ambrel.h"
#include "worlds/ambrel/tracing/ambrel_shape.h"

using namespace Engine;
using QY::AddressablesManager;
using QY::ScenesManager;

namespace VBAMBREL {
namespace {

constexpr float kWaitingFadeSeconds = 0.25f;

// The enumerator's name is also the template's file name: Road loads "Road.template". Renaming one
// requires renaming the other.
std::string NameOf(Environments environment) { return std::string(EnumName(environment)); }

}  // namespace

void AmbrelGameController::Describe(Type<AmbrelGameController>& type) {
    using Self = AmbrelGameController;
    type.Field("currentEnvironment", &Self::currentEnvironment);
    type.Field("numberOfLettersToDo", &Self::numberOfLettersToDo);
    type.Field("characterSpeed", &Self::characterSpeed);
    type.Field("currentNumberOfLettersDone", &Self::currentNumberOfLettersDone);
    type.Field("connectedParticles", &Self::connectedParticles);
    type.Field("defaultParticlesMaterial", &Self::defaultParticlesMaterial);
    type.Field("waitingCanvas", &Self::waitingCanvas).Required();
    type.Field("musicAdress", &Self::musicAdress);
    type.Field("useEditorEnvironment", &Self::useEditorEnvironment);
    type.Field("editorEnvironment", &Self::editorEnvironment);
    // The cast picks the overload without a parameter, as the name alone would be ambiguous.
    type.Operation("StartNewGame", static_cast<void (Self::*)()>(&Self::StartNewGame));
}
ENGINE_REGISTER(AmbrelGameController);

void AmbrelGameController::Start() {
    Init();
    AmbrelShape::GetSoundsReady(*this);
    // LoadNewGame never draws m_lastEnvironment. If the scene is set to Countryside (1), which
    // equals the initial value, the exclusion moves on to Italy (2), so Countryside can come
    // first. The clamp keeps the value within 0 to 11.
    if (static_cast<int>(currentEnvironment) == m_lastEnvironment) {
        m_lastEnvironment = std::clamp(m_lastEnvironment + 1, 0, Constants::Environments::Length - 1);
    }
    // Pictures and letters already in the scene, even inactive ones, are removed so that only the
    // loaded ones remain.
    for (const auto& found : FindComponents<AmbrelEnvironmentSettings>(Inactive::Include) | std::views::reverse) {
        Destroy(found->Owner());
    }
    for (const auto& found : FindComponents<AmbrelShape>(Inactive::Include) | std::views::reverse) {
        Destroy(found->Owner());
    }
    LoadNewGame();
    QY::SoundManager::PlayMusic(musicAdress);
}

// Without the canvas the old picture stays in view until the new one has loaded.
void AmbrelGameController::StartNewGame(bool showWaitingCanvas) {
    if (showWaitingCanvas) {
        ShowWaitingCanvasAndLoadNewGame();
    } else {
        LoadNewGame();
    }
}

void AmbrelGameController::LoadNewGame() {
    int drawn;
    if (useEditorEnvironment && Settings::GetBool("debug")) {
        drawn = static_cast<int>(editorEnvironment);
    } else {
        // Draws again until the picture differs from the last one. Length has to match the number
        // of enumerators, because the drawn number is cast to one and its name becomes the path.
        do {
            drawn = QY::DataManager::GetRandomRange(0, Constants::Environments::Length);
        } while (drawn == m_lastEnvironment);
    }
    currentEnvironment = static_cast<Environments>(drawn);
    m_lastEnvironment = drawn;
    AddressablesManager::LoadTemplateAsync(ambrelEnvironmentsPath + NameOf(currentEnvironment) + ".template",
                                           {this, &AmbrelGameController::OnEnvironmentLoaded},
                                           {this, &AmbrelGameController::OnLoadFailed});
}

void AmbrelGameController::OnEnvironmentLoaded(AssetRef<Template> loaded) {
    // The old picture goes at once, before the new one is created, so the two never stand in the
    // scene together.
    if (m_environmentSettings) DestroyImmediate(m_environmentSettings->Owner());
    const Ref<SceneObject> instance = Instantiate(loaded, {.parent = GetTransform(), .position = Vec3(0)});
    m_environmentSettings = instance->GetComponent<AmbrelEnvironmentSettings>();
    instance->SetActive(true);
    if (!m_environmentSettings) {
        Log::Error("The picture {} has no settings", NameOf(currentEnvironment));
        return OnLoadFailed();
    }
    // Read only after the picture is activated, because its Wake may still have to look the
    // character up.
    m_currentCharacter = m_environmentSettings->character;
    if (m_currentCharacter) {
        // Each picture brings its own character, so this listener is added once to each and does
        // not pile up over the rounds.
        m_currentCharacter->AddOnEndedCallback({this, [this] { StartNewGame(); }});
    } else {
        Log::Error("please assign a character to environment settings instance");
    }
    if (m_ambrelShape) DestroyImmediate(m_ambrelShape->Owner());

    const auto manager = GameManagerAppAmbrel::Instance();
    // With 3 to do, the first three pictures raise the count to 1, 2 and 3 and keep the symbol.
    // The fourth takes the next symbol and sets the count to 1, not 0, because it is itself the
    // first for that symbol. After the last symbol the table starts over.
    if (currentNumberOfLettersDone < numberOfLettersToDo) {
        ++currentNumberOfLettersDone;
    } else if (manager) {
        currentNumberOfLettersDone = 1;
        const int next = manager->SelectedSymbolIndex + 1;
        manager->AssignSymbolByIndex(next < static_cast<int>(manager->Symbols.size()) ? next : 0);
    }
    // Comes last because the letter's path is built from the symbol chosen just above.
    InstantiateAmbrelShape();
}

void AmbrelGameController::InstantiateAmbrelShape() {
    const auto manager = GameManagerAppAmbrel::Instance();
    // Without a manager there is no chosen symbol, and the letter A is loaded.
    const std::string code = manager ? manager->SelectedSymbolCode : "A";
    AddressablesManager::LoadTemplateAsync(ambrelLettersPath + code + ".template",
                                           {this, &AmbrelGameController::OnLetterRetrievedCompleted},
                                           {this, &AmbrelGameController::OnLoadFailed});
}

void AmbrelGameController::OnLetterRetrievedCompleted(AssetRef<Template> loaded) {
    const Ref<SceneObject> instance = Instantiate(loaded, {.parent = GetTransform()});
    m_ambrelShape = instance->GetComponent<AmbrelShape>();
    if (!m_ambrelShape || !m_environmentSettings) {
        Log::Error("ambrel shape is null");
        DestroyImmediate(instance);
        return OnLoadFailed();
    }
    instance->GetTransform().SetLocalPosition(Vec3(0));
    instance->SetActive(true);
    m_ambrelShape->Initialize(*m_environmentSettings);
    // A new picture's character has empty size lists, and without these values it would drive
    // short strokes no faster than the others.
    if (m_currentCharacter) {
        m_currentCharacter->AssignInterpolatorsSizes(m_ambrelShape->connectorsSize);
        m_currentCharacter->AssignInterpolatorsRelativeSizes(m_ambrelShape->connectorsSizeNormalized);
        m_currentCharacter->AssignPathTotalSize(m_ambrelShape->totalPathSize);
        m_currentCharacter->SetSpeed(characterSpeed);
    }
    HideWaitingCanvas();
}

void AmbrelGameController::OnLoadFailed() {
    // Without a picture or a letter there is nothing to trace: back to the choice, rather than a waiting screen for
    // ever.
    if (!m_leaving) StartTask(BackToSelection());
}

Task<> AmbrelGameController::BackToSelection() {
    // Set before the first wait, so that another failed load in the meantime does not start a
    // second return.
    m_leaving = true;
    co_await Until([] { return !ScenesManager::Instance() || ScenesManager::Instance()->LoadSceneIsAllowed(); });
    // Asked for again after the wait, which also ends when there is no scenes manager.
    if (ScenesManager::Instance())
        ScenesManager::Instance()->FadeAndLoadSceneAddressable(Constants::SceneNames::SelectionMenu);
}

void AmbrelGameController::ShowWaitingCanvasAndLoadNewGame() {
    if (!waitingCanvas) return LoadNewGame();
    // Stops a fade-out that may still be running, which would otherwise end by switching the
    // canvas off.
    Tweens::Kill(waitingCanvas);
    waitingCanvas->alpha = 0;
    waitingCanvas->SetActive(true);
    // Loading starts only once the canvas is fully opaque, after 0.25 seconds, so the change of
    // pictures happens out of sight.
    Tweens::Fade(waitingCanvas, 1, kWaitingFadeSeconds).Easing(Ease::InOutSine).OnComplete(this, [this] {
        LoadNewGame();
    });
}

void AmbrelGameController::HideWaitingCanvas() {
    if (!waitingCanvas) return;
    Tweens::Kill(waitingCanvas);
    // The canvas is switched off only when the fade has ended; doing it earlier would cut the fade
    // short.
    Tweens::Fade(waitingCanvas, 0, kWaitingFadeSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &AmbrelGameController::SetWaitingCanvasFalse);
}

void AmbrelGameController::SetWaitingCanvasFalse() {
    if (waitingCanvas) waitingCanvas->SetActive(false);
}

}  // namespace VBAMBREL
