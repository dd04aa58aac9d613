#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "worlds/peekwood/level_data.h"
#include "worlds/peekwood/sound_players.h"

namespace PEEKWOOD {

/// One level on the map: a button that opens it, and a trophy once it has been solved.
class CellLevelModelPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CellLevelModelPKW>& type);

    void AssignData(Engine::AssetRef<Engine::Sprite> trophySprite,
                    Engine::AssetRef<QY::Modular::StringVariable> freeSound);
    void OnButtonClicked();

    const std::string& SceneName() const { return m_sceneName; }
    bool IsAchieved() const { return m_isAchieved; }

    Engine::AssetRef<CellLevelDataPKW> data;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::SceneObject> iconParent;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<SoundPlayerPKW> soundPlayer;
    int LevelIndex = 0;  ///< the place of its scene in the play order

private:
    void Wake() override;

    std::string m_sceneName;
    bool m_isAchieved = false;
};

/// The path drawn from one cell to the next.
class CellLinkModelPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CellLinkModelPKW>& type);

    Engine::Ref<Engine::RawImage> image;
};

/// The level map: orders its cells by the play order, fills them from the stored results, and pops them in along a
/// snake, three rows of a third each, the middle one from right to left.
class LevelsOrderControllerPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LevelsOrderControllerPKW>& type);

    void RefreshLevels();
    void OrderScenes();
    void UpdateCellData(Engine::Ref<CellLevelModelPKW> cell);
    void AnimateAllCellsInOrder();
    /// From `startIndex` towards `lastIndex`, both included, upwards or downwards.
    void AnimateUICells(int startIndex, int lastIndex, float& animationDelay);
    void SetLinkData(Engine::Ref<CellLinkModelPKW> cellLink);
    Engine::Tween DOScaleCell(Engine::Transform& transform, float duration, float delay, Engine::Ease ease);

    const std::vector<Engine::Ref<CellLevelModelPKW>>& Cells() const { return m_uiCells; }

    Engine::AssetRef<LevelsOrderDataPKW> levelsInOrderData;
    Engine::Ref<Engine::SceneObject> cellsLinkLayout;
    Engine::AssetRef<Engine::Sprite> trophyIcon;
    Engine::AssetRef<Engine::Sprite> freeLink;
    Engine::AssetRef<QY::Modular::StringVariable> freeSound;
    bool animateLinkTogetherAfterIcons = true;
    float cellAnimationDuration = 0.5f;  ///< seconds
    Engine::Ease cellAnimationEase = Engine::Ease::InOutSine;
    float cellAnimationDelay = 0.5f;  ///< seconds
    float cellDelayInterval = 0.1f;   ///< seconds
    Engine::Ease linkAnimationEase = Engine::Ease::OutBack;

private:
    void Start() override;
    void GatherCells();
    Engine::Ref<CellLinkModelPKW> LinkAfter(size_t cell) const;
    Engine::Ref<Engine::Transform> LinkPictureAfter(size_t cell) const;

    std::vector<Engine::Ref<CellLevelModelPKW>> m_uiCells;
    float m_startDelay = 0;
};

}  // namespace PEEKWOOD
