#pragma once

#include "engine/animation/animator.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_view.h"
#include "hub/local_game_data_kv.h"

namespace KV {

class GameSelectionScrollViewCell;

using WorldRecord = Engine::AssetRef<LocalGameDataKV>;

/// What the scroll view shares with its cells.
struct GameSelectionScrollViewContext {
    Engine::Callback<GameSelectionScrollViewCell&> OnPressedCell;
    int SelectedIndex = 0;
};

/// One planet of the carousel, with its title and play button. The state "scroll" of its animator places it.
class GameSelectionScrollViewCell : public Engine::RecyclingCellOf<WorldRecord, GameSelectionScrollViewContext> {
public:
    static void Describe(Engine::Type<GameSelectionScrollViewCell>& type);

    void SetContext(std::shared_ptr<GameSelectionScrollViewContext> context) override {
        m_context = std::move(context);
    }
    void OnSetVisible(const WorldRecord& record) override;
    void UpdateContent(const WorldRecord& record) override;
    void UpdatePosition(float position) override;

    /// Selects it.
    void OnPressedCell();
    /// The planet jumps, and its world is started.
    void OnPlayButtonClicked();
    void PlaySkeletonActionAnimationIfSelected();
    /// Shows its record afresh, as after a change to the cache.
    void ReloadUIColors();
    void SetMaterials(const Engine::AssetRef<Engine::Material>& forImage,
                      const Engine::AssetRef<Engine::Material>& forSkeleton);

    WorldRecord GameData;
    Engine::Ref<Engine::Animator> animator;
    Engine::AssetRef<Engine::AnimatorController> defaultAnimatorRuntimeController;
    Engine::Ref<Engine::Button> button;  ///< none when its planet is pressed through a GameSelectionIconButton
    Engine::Ref<Engine::RectTransform> worldRectTransform;  ///< what squashes and jumps
    Engine::Ref<Engine::Image> planet;
    std::vector<Engine::Ref<Engine::Image>> titleImages;
    Engine::Ref<Engine::Image> playButtonImage;
    std::vector<Engine::Ref<Engine::Button>> playButtons;
    Engine::AssetRef<Engine::Sprite> playButtonSprite, downloadButtonSprite;
    Engine::Ref<Engine::RectTransform> movementRectTransform;  ///< what bobs
    float sinFequency = 2;                                     ///< half bobs a second
    float sinAmplitude = 20;                                   ///< canvas units
    float clickJumpForce = 3.5f;                               ///< world units
    bool isSelected = false;

private:
    void Wake() override;
    void Start() override;
    void Update() override { UpdateBehaviour(); }
    void UpdateBehaviour();
    Engine::Routine ShowButtonOnceLoaderExists();

    void AssignSkeletonAnimation();
    void PlaySkeletonSelectedAnimation();
    void PlaySkeletonIdleAnimation();
    void AssignPlanetAndTitleImage();
    void UpdateUIFeedback();
    void SetGameAvailableColors();

    Engine::Tween ShrinkAndGrow();
    Engine::Tween SquashAndJump();
    void OnWorldAnimationFinished() { SetPlayButtonsInteractable(true); }
    void SetPlayButtonsInteractable(bool interactable);

    std::shared_ptr<GameSelectionScrollViewContext> m_context;
    Engine::Ref<Engine::SkeletonGraphic> m_skeleton;
    Engine::Tween m_sequence;
    Engine::Vec3 m_startMovementLocalPos{0};
    float m_startCounter = 0;  ///< seconds for which it has been shown
    bool m_lastSelected = false;
};

/// A button that presses a planet cell, which then becomes the selected one.
class GameSelectionIconButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<GameSelectionIconButton>& type);

    Engine::Ref<GameSelectionScrollViewCell> cell;
    Engine::Ref<Engine::Button> button;  ///< its object's own unless given

private:
    void Start() override;
};

}  // namespace KV
