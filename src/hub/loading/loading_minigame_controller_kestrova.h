#pragma once

#include "components/drag/draggable_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "hub/loading/play_skeleton_animation_on_clicked.h"

/// Something to do while a world downloads: toys to fling, and characters that vanish at a tap and pop up elsewhere.
/// It starts afresh whenever it is enabled, and belongs at the world's origin.
class LoadingMinigameControllerKestrova : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoadingMinigameControllerKestrova>& type);

    Engine::Ref<Engine::SpriteRenderer> background;                   ///< optional; fades in
    std::vector<Engine::Ref<Engine::Transform>> animationsPositions;  ///< where characters come back, in turn
    bool isDragging = false;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Routine ShowEverythingSoon();
    void BringBackLostToys();
    void BringBackOneCharacter();
    void FollowDragging();
    void SetDraggedMaterial(const Engine::AssetRef<Engine::PhysicsMaterial>& material);
    void OnToyReleased(Engine::Ref<Engine::SceneObject> toy, float velocityXScreen, float velocityYScreen);
    void OnCharacterTapped(PlaySkeletonAnimationOnClicked& character, Engine::Vec3 worldPos);

    std::vector<Engine::Ref<DraggableObject>> draggableObjects;
    std::vector<Engine::Ref<PlaySkeletonAnimationOnClicked>> skeletonTapObjects;
    Engine::Ref<DraggableObject> m_draggingObject;
    Engine::AssetRef<Engine::PhysicsMaterial>
        physicMaterial;  ///< the dragged toy's, so that it doesn't bounce in the hand
    bool m_lastDragging = false;
    float m_timer = 0;     ///< seconds since the toys were counted
    float m_tapTimer = 0;  ///< seconds since the last tap or return
    size_t m_currentAnimationPositionIndex = 0;
    Engine::Sequence m_opening;
};
