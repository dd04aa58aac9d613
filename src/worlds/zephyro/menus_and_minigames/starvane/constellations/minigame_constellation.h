#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/zephyro/menus_and_minigames/starvane/constellations/minigame_constellations_star.h"
#include "worlds/zephyro/menus_and_minigames/starvane/hints/minigames_tuto.h"

/// A constellation to join: a line follows the finger from the current star, or grows to a tapped next star. Once the
/// last star is reached the line back to the first draws itself, the picture shows and rocks, and the next touch sends
/// it all away.
class MinigameConstellation : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MinigameConstellation>& type);

    void Init(Engine::Ref<Engine::SceneObject> lines);
    /// Numbers the stars below the star container in their order there.
    void UpdateStarList();
    bool CanEnd() const { return canEnd; }
    int CurrentIndex() const { return currentIndex; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    float spawnDelay = 0.25f;                       ///< seconds between two stars' appearances
    float lineInertia = 0.2f;                       ///< seconds of line growth per world unit
    float endAnimDuration = 2;                      // seconds
    Engine::Ref<Engine::Transform> tweenTransform;  ///< trails the finger
    Engine::Ref<Engine::Transform> lineContainer;
    Engine::Ref<Engine::SpriteRenderer> endSprite;
    Engine::Ref<Engine::Transform> spriteOutPos;
    Engine::Ref<Engine::Transform> starContainer;
    std::vector<Engine::Ref<MinigameConstellationsStar>> stars;  ///< in joining order
    Engine::Ref<starvane_MinigamesTuto::MinigameConstellationsTuto> tuto;
    SoundString sfxConstellationConnectLastLine, sfxConstellationComplete, sfxConstellationFinishedTracing,
        sfxEndDiscard;
    Engine::Event<> OnFinished, OnDispose;

private:
    static constexpr float kFollowSeconds = 0.2f;
    static constexpr float kPictureFadeSeconds = 1, kRockDegrees = 15, kRockSeconds = 1;
    static constexpr float kMinPitch = 0.75f, kMaxPitch = 1.25f;
    static constexpr float kFinishedTracingShare = 3.25f, kCompleteShare = 3;  // of the closing line's time
    static constexpr float kStarShrinkStagger = 0.1f;
    static constexpr float kLinesGoneBy = 1.f / 3;  ///< of the exit

    void OnDestroy() override;

    void Stars_OnEndAppear();
    void CompleteConstellation();
    void AnimationDispose();
    void SetupCurrentLine();
    void SetupNewLine();
    void InitLine(Engine::Vec3 startPos);
    void StartLine(const Engine::Ref<MinigameConstellationsStar>& startStar);
    void EndLine();
    Engine::Sequence CompleteLine(const Engine::Ref<MinigameConstellationsStar>& startStar,
                                  const Engine::Ref<MinigameConstellationsStar>& endStar, float duration,
                                  Engine::Vec3 startPosition);
    void DrawLastLine(const Engine::Ref<MinigameConstellationsStar>& currentStar, float delay);
    void SetColliderState(bool state);
    float GetTweenDuration(const Engine::Ref<MinigameConstellationsStar>& nextStar, Engine::Vec3 startPos) const;
    void CheckShouldAppearNewTuto();
    Engine::Routine TimeBeforeNewTuto();
    void ShowTuto();
    bool Contains(const Engine::Ref<MinigameConstellationsStar>& star, Engine::Vec3 point) const;
    Engine::Ref<MinigameConstellationsStar> Current() const { return stars[currentIndex]; }
    bool HasNext() const { return currentIndex + 1 < int(stars.size()); }
    Engine::Ref<MinigameConstellationsStar> Next() const { return stars[currentIndex + 1]; }

    Engine::RoutineHandle timeTutoManagement;
    int currentIndex = 0;
    bool isDragging = false, canEnd = false;
    Engine::Ref<Engine::SceneObject> lineTemplate;
    Engine::Ref<Engine::LineRenderer> currentLine;
    std::vector<Engine::Ref<Engine::LineRenderer>> oldLines;
    bool m_listening = false;
};
