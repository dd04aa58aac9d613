#pragma once

#include <vector>

#include "engine/input/recognizers.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "worlds/peekwood/search_model.h"

namespace PEEKWOOD {

/// The search of one level: the animals to find, in an order drawn as the level opens. The one at the head is shown
/// in the loupe; a tap on any animal of its type finds it, and the loupe then shows the next. Touches reach only what
/// is tagged "Light" or "Interact", and act on the nearest "Interact" object under the finger: a find, and whatever
/// that object does when tapped.
class SearchControllerPKW : public Engine::Behaviour {
public:
    static constexpr char kLightTag[] = "Light";
    static constexpr char kInteractTag[] = "Interact";

    static void Describe(Engine::Type<SearchControllerPKW>& type);

    void DisplayFirstSearch();
    void LoupeIsDisplayedToUser() { m_isLoupeDisplayedToUser = true; }
    void LoupeIsNotDisplayedToUser() { m_isLoupeDisplayedToUser = false; }
    void Check(Engine::Ref<Engine::SceneObject> touchedObject);
    void Interact(Engine::Ref<Engine::SceneObject> interactableObject);
    void InstantiateOnModelFound(float delay);
    void SaveAchievement();
    void StopGame();

    const std::vector<Engine::AssetRef<SearchModelInfoPKW>>& Targets() const { return searchModels; }

    Engine::AssetRef<QY::Modular::GameEvent> gameOverEvent;
    Engine::AssetRef<QY::Modular::GameEvent> onModelFoundEvent;
    Engine::AssetRef<QY::Modular::GameEvent> playStarParticlesEvent;
    Engine::AssetRef<QY::Modular::GameEvent> onFirstSearchInstantiatedEvent;
    Engine::AssetRef<QY::Modular::BoolVariable> gameHasStarted;
    Engine::AssetRef<QY::Modular::BoolVariable> isTouching;
    Engine::AssetRef<QY::Modular::BoolVariable> isSearching;
    Engine::AssetRef<QY::Modular::BoolVariable> isDragging;
    Engine::AssetRef<QY::Modular::BoolVariable> modelFound;
    Engine::AssetRef<QY::Modular::FloatVariable> successStarParticleDuration;
    std::vector<Engine::AssetRef<SearchModelInfoPKW>> searchModels;
    Engine::Ref<Engine::SceneObject> loupe;
    Engine::Ref<Engine::SceneObject> successStarParticles;
    std::vector<Engine::Ref<Engine::SceneObject>> untouchableObjects;
    float longPressSensitivity = 0.1f;  ///< seconds

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    bool ReferencesAreSet() const;
    void AddRecognizers(const Engine::SceneObject& object);
    void OnTouch(Engine::Gesture& gesture);
    Engine::Ref<Engine::SceneObject> TouchedObject(const Engine::Gesture& gesture) const;
    Engine::Routine ReleaseTouchNextFrame();
    Engine::Task<> ReplaceFoundModel(float delay);
    static void Set(const Engine::AssetRef<QY::Modular::BoolVariable>& variable, bool value);
    static bool IsSet(const Engine::AssetRef<QY::Modular::BoolVariable>& variable);

    bool m_isLoupeDisplayedToUser = false;
    bool m_gameIsOver = false;  ///< the end runs once, even when two finds overlap
    std::vector<Engine::Ref<Engine::Gesture>> gesturesListeners;
    Engine::Ref<Engine::TapGesture> m_tapGesture;
    Engine::Ref<Engine::LongPressGesture> m_longPressGesture;
};

}  // namespace PEEKWOOD
