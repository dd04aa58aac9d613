#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "worlds/cognara/bird/bird.h"

/// Lays out whichever of the learning levels "Game1" to "Game15" is loaded, at random: which variant of a group shows,
/// where items start and where they come to rest. It also lays out the next houses of the house level, colours the bird
/// and the apples of the apple level, and leads back to the levels when one is over. Scene data calls it; the levels'
/// own controllers do the same work for their scenes.
class Handler : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Handler>& type);

    void StartGame();
    /// Whether any loaded scene, not only the active one, has that name.
    static bool IsCurrentScene(std::string_view sceneName);
    void Game1Function();
    void Game2Function();
    void Game5Function();
    void Game6Function();
    void DisplayRandomCar();
    /// One round of the apple level.
    void birdsApples();
    void ShiftScene();
    Engine::Ref<Cognara::Bird> Bird() const { return bird; }

    float gameOverDuration = 2.5f;  ///< seconds before the levels show again
    Engine::Ref<Engine::SceneObject> completed;
    Engine::Ref<Cognara::Bird> bird;
    Engine::Ref<Engine::SceneObject> BirdBody, BirdWing, BirdThought, level14Sprite;
    std::vector<Engine::Ref<Engine::SceneObject>> Level14Apples;
    std::vector<std::string> level14colors{"", "", "", "", ""};
    int level14 = 0;         ///< rounds coloured so far
    int level14Counter = 0;  ///< apples of the bird's colour in this round
    int level14temp = 0;
    std::vector<Engine::Color> birdgamecolors = DefaultColors();
    std::vector<Engine::Ref<Engine::SceneObject>> Level1SceneObjects, Level1SampleObjects, Level3SceneObjects,
        TweenArray;
    Engine::Ref<Engine::SceneObject> Level11Objects, Level12SceneObjects;
    int level11number = 0;
    Engine::Ref<Engine::Transform> targetsGroup, carPiecesGroup;
    int level2number = 4;      ///< house variants still in each row
    bool level13bool = false;  ///< the next-house routine waits longer and lays out nothing once
    int currentItemSetOnLevel5 = 0;

    static std::vector<Engine::Color> DefaultColors();

private:
    /// Rows i, i + k and i + 2k of "Bottom", in the three-way order.
    void PlaceHouseRows(int first, int rows);
    Engine::Routine level2routine();
    Engine::Routine ShiftSceneAsync();
    void Place(Engine::Ref<Engine::Transform> item, const Engine::Ref<Engine::SceneObject>& at,
               const Engine::Ref<Engine::SceneObject>& rest);
    static Engine::Ref<Engine::Transform> Named(std::string_view name);
    static Engine::Ref<Engine::SceneObject> At(const std::vector<Engine::Ref<Engine::SceneObject>>& places, int index);
};
