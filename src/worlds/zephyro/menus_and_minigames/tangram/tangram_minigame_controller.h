#pragma once

#include <string>
#include <vector>

#include "components/curves/follow_bezier_curve_basic.h"
#include "components/hints/tutorial_controller_base.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "framework/core/app_codes.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

class TangramMinigameTanzor;

/// Rounds of tangram figures without end. Each figure is drawn from the pool, none twice until all have been shown,
/// and loaded by address; a finished one is packed into the suitcase with a short flip-book, and the next comes out.
class TangramMinigameController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TangramMinigameController>& type);

    void StartNewGameAfterTime(float time);
    Engine::Routine StartNewGameAfterTimeCR(float time);
    void StartNewGame();
    void OnTangramLoaded(Engine::AssetRef<Engine::Template> found);
    void OnTangramLoadedFailed(std::string address);
    /// Closes the suitcase over the finished figure, with its flip-book or at once.
    void ShowEndingSuitcase(bool playAnimation);
    /// Opens it for the next figure, with its flip-book or at once.
    void HideEndingSuitcase(bool animate);
    Engine::Routine CloseSuitcaseCR(float timeStep);
    Engine::Routine OpenSuitcaseCR(float timeStep);

    Engine::Ref<Engine::Transform> suitcaseParent;
    Engine::Ref<Engine::Transform> tangramCenter;
    std::string sharedAddress = "Zephyro/Prefabs/Minigames/Tangram/Tangrams/";
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> tangramCombinations;
    Engine::Ref<Engine::SceneObject> suitcaseHideInEnding;  ///< optional: the open suitcase
    std::vector<Engine::Ref<Engine::SceneObject>> suitcaseEndingAnimationTransforms;
    Engine::Ref<Engine::SceneObject> suitcaseShowInEnding;  ///< optional: the closed suitcase
    Engine::Ref<Engine::ParticleSystem> endingParticles;
    Engine::Ref<FollowBezierCurveBasic> bezierFollower;              ///< optional
    Engine::Ref<TutorialControllerBase> tutorialController;          ///< optional
    Engine::AssetRef<QY::Modular::StringVariable> analyticsLevelId;  ///< optional

    Engine::Ref<TangramMinigameTanzor> m_currentTangramTanzor;
    Engine::AssetRef<QY::Modular::StringVariable> m_currentTangramAddress;
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> m_doneTangramCombinations;
    bool m_isFirstGame = true;
    int m_numberOfRounds = 0;

private:
    static constexpr const char* kDefaultLevelId = "zephyro_tangram";
    static constexpr const char* kHubScene = QuilloryData::App::MainMenuSceneName;
    static constexpr const char* kTemplateEnding = ".prefab";
    static constexpr float kFirstGameDelay = 0.2f, kRetryDelay = 0.2f;
    static constexpr float kFlipBookStep = 0.025f;  ///< seconds a frame
    static constexpr float kShakeSeconds = 0.7f, kShakeStrength = 0.8f, kShakeDelay = 0.15f;
    static constexpr int kShakeVibrato = 7;
    static constexpr float kShakeRandomness = 60;
    static constexpr float kCurveSeconds = 0.5f;

    void Start() override;
    void OnDestroy() override;
    std::string LevelId() const;
    static void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    Engine::RoutineHandle m_newGame, m_suitcase;
};

}  // namespace ZEPHYRO
