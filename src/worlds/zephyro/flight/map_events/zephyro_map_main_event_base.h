#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "framework/input/update_depends_on_player_distance.h"
#include "framework/modular/game_event_with_collider_2d.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_modules_container.h"

class CarCharacterAnimation;
class TutorialControllerBase;

namespace Engine {
class SpriteRenderer;
}

namespace ZEPHYRO {

class ZephyroMapEventAnimation;
class ZephyroMapEventLauncher;

/// A mission at a spot of the map: a character waits there; when the plane comes, it is drawn in, a start plays,
/// the child does the mission's task with a tool, an ending plays and the plane is set free. A mission kind derives
/// from this and fills in its gameplay; the order of the steps is this class's alone.
class ZephyroMapMainEventBase : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    /// K is the arm of `ZephyroKinematicToolController`, R the rope, G the gun.
    enum class EventTool { KHand = 0, GGun = 1, RVacuum = 2, RMagnet = 3, KHammer = 4, KDrill = 5, KPunch = 6 };

    static void Describe(Engine::Type<ZephyroMapMainEventBase>& type);

    void OnStartUpdating() override { OnStartUpdatingInternal(); }
    void OnUpdate() override;
    void OnEndedUpdating() override;
    bool UseCustomBounds() const override { return true; }
    /// A mission under way goes on wherever the camera has gone.
    bool KeepsUpdating() const override { return inThisEvent; }

    void AssignLauncher(Engine::Ref<ZephyroMapEventLauncher> launcher);
    void LoadCharacter();
    void UnloadCharacter();
    void OnCharacterLoaded(Engine::AssetRef<Engine::Template> character);
    void StartEvent();
    virtual void PlayStartEventAnimation();
    /// Asks for the ending. One asked for before the gameplay is kept, and played as the gameplay starts.
    virtual void PlayEndingEventAnimation();
    void PlayEndingAnimationAfterTime(float time);
    void PlayOutlineAnimation(Engine::Vec3 position, float time, float fadeInTime, float fadeOutTime);
    void SetTutorialMovePositions(Engine::Vec3 fromPos, Engine::Vec3 toPos);
    void SetTutorialPointAtPosition(Engine::Vec3 pos);
    void StartGameplay();
    void EndGameplayAndFreePlayer();
    void StartGameplayAfterTime(float t);
    void EndEventAfterTime(float seconds);

    Engine::Ref<Engine::SceneObject> pnj_sceneObject() const { return m_currentCharacter; }
    Engine::Ref<CarCharacterAnimation> CharacterAnimator() const { return m_charAnimator; }
    Engine::Ref<ZephyroMapEventLauncher> Launcher() const { return m_eventLauncher; }
    bool InGameplay() const { return m_inGameplay; }
    bool EndingStarted() const { return m_endingStarted; }
    /// The loaded character's animation, or the place where it would stand.
    Engine::Ref<Engine::Transform> CharacterAnchor() const;

    Engine::Ref<ZephyroMapEventModulesContainer> Modules;
    Engine::AssetRef<QY::Modular::StringVariable> MissionAnalyticsId;
    Engine::Ref<Engine::Transform> playerEventPosition;
    Engine::Ref<Engine::Transform> camCurrentPosition;
    Engine::Ref<Engine::Transform> duringEventCamPosition;
    Engine::Ref<Engine::Transform> mainCharacterTransform;
    Engine::Ref<Engine::SpriteRenderer> outlinerRenderer;
    Engine::AssetRef<Engine::Sprite> arrowIcon;
    Engine::Ref<TutorialControllerBase> tutorialController;
    Engine::Ref<QY::Modular::GameEventListenerWithCollider2D> simpleEventExtraLauncher;
    Engine::Ref<QY::Modular::GameEventListenerWithCollider2D> simpleEventExtraReseter;
    EventTool tool = EventTool::KHand;
    float duringGameplayEventCamTargetSize = 5.2f;
    float duringGameplayEventCamSmoothTime = 0.25f;      ///< seconds
    float duringGameplayEventCamOrtoSizeSmoothTime = 1;  ///< seconds
    bool invertCharacter = true;
    float eventLauncherColRadius = 9;
    Engine::Vec2 eventLauncherColliderOffset{0};
    SoundString onEventFinishedSound;
    Engine::Ref<ZephyroMapEventAnimation> startAnimation;
    Engine::Ref<ZephyroMapEventAnimation> endingAnimation;
    bool inThisEvent = false;
    float camCurrentTargetSize = 5;
    Engine::AssetRef<QY::Modular::FloatVariable> ipadExtraRatio;
    float camTargetSizeOnGameplayStart = 5.2f;
    Engine::Ref<ZephyroMapEventLauncher> m_eventLauncher;
    Engine::Ref<CarCharacterAnimation> m_charAnimator;

protected:
    virtual void OnStartUpdatingInternal() {}
    virtual void OnStart() {}
    virtual void OnEventUpdated() {}
    virtual void OnEventStarted() {}
    virtual void OnEventFinished() {}
    virtual void OnGameplayStarted() {}
    virtual void OnGameplayFinished() {}
    /// Subclasses that override it call this one last.
    virtual void OnRemoved();

    void Wake() override;
    void Start() override;
    void OnDestroy() final { OnRemoved(); }

    /// An ending that comes before the gameplay: the start and the camera's placing stop where they are, and the
    /// gameplay never begins.
    void StopStartPhase();

    bool m_inGameplay = false;

private:
    Engine::Routine StartRoutineCR();
    Engine::Routine PlaceCameraForGameplay();
    void OnStartAnimationFinished();
    void MarkAnalytics(void (*send)(std::string_view, float));
    std::string MissionName() const;

    Engine::Ref<Engine::SceneObject> m_currentCharacter;
    Engine::Vec3 m_startOutlinerScale{1};
    bool m_characterLoaded = false;
    bool m_endingRequested = false;  ///< asked for before the gameplay began
    bool m_endingStarted = false;
    bool m_startStopped = false;
    float m_missionTimer = 0;
};

}  // namespace ZEPHYRO
