#pragma once

#include "engine/particles/particle_system.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/common/drag_hint.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"

namespace Engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace WX {

class ConnectPointsCreator;
class MinigameCounter;
class MinigameRewardCoinsSpawner;

/// The connect-the-dots game: a fish hides behind numbered dots, the child joins them in order with a finger, and the
/// closed outline lets the fish show, pays stars and, at a touch, sends it swimming off for the next. This holds what
/// the shapes share: the catalogue, the ring round the number to reach, the backdrop, the sounds, the hand and the
/// reward, and it hands every touch to the shape of the moment.
class MinigameConnectionsController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    /// A group of shapes of a kind; a game takes one of a group other than the last game's.
    struct ConnectionShapes {
        static void Describe(Engine::Type<ConnectionShapes>& type);

        std::string id;
        std::vector<std::string> shapesFromResources;
    };

    static void Describe(Engine::Type<MinigameConnectionsController>& type);

    static constexpr char kShapesFolder[] = "Marisel/Addressable_Resources/Prefabs/Minigames/Minigame_Connections/";

    Engine::Routine StartNewGame();
    void ResetGame();
    void SetOutlinePosition(Engine::Vec3 position);
    void SetOutlineColor(Engine::Color color, bool animate);
    void ClearAndPauseParticles();
    void ResumeParticles();
    void StopTutorial();
    void TweenBackground(bool fadeIn);
    void DisableBackground();
    void SpawnRewardCoins();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<Engine::Transform> SelectedNumberOutline() const { return selectedNumberOutline; }
    int LastShapeIndex() const { return lastShapeIndex; }
    /// The group that a draw gives after the group `last`: a repeat is turned to the next group, or to the first.
    static int NextGroup(int drawn, int last, int groups);

    Engine::Ref<Engine::Transform> selectedNumberOutline;
    Engine::Ref<MinigameCounter> minigameCounter;
    Engine::Ref<MinigameRewardCoinsSpawner> coinsSpawner;
    std::vector<std::string> connectionPiecesFromResources;  ///< kept for the data
    std::vector<ConnectionShapes> connectionShapeGroups;
    bool setOutlineColorSameAsNumber = true;
    Engine::Ref<ConnectPointsCreator> currentConnectionPiece;
    Engine::Ref<Engine::SpriteRenderer> background;
    std::string soundCorrect;
    std::string soundIncorrect;
    std::string soundEnding;
    std::string soundFinalTween;
    Engine::Ref<Engine::SceneObject> tutorialGroup;
    Engine::Ref<Engine::SpriteRenderer> tutorialFinger;
    Engine::Ref<Engine::TrailRenderer> tutorialTrail;
    float timeToShowTutorial = 5;       ///< idle seconds
    float firstTimeToShowTutorial = 3;  ///< for a shape already in the scene

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateTutorial();
    Engine::Routine BlockPlayerMovement() { return HideSubmarineAsync(); }

    DragHint m_hint;
    float m_tutorialTimer = 0;
    int lastShapeIndex = -1;
    Engine::Ref<Engine::ParticleSystem> m_selectedNumberParticles;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRend;
    float m_startBackgroundAlpha = 1;
};

}  // namespace WX
