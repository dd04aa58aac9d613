#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"

/// A carousel of its children along an axis: swiped, or stepped by taps on its side areas, it settles with one item
/// in front and wraps round at the ends. Items shrink away from the middle.
class CarSwipeSelector : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<CarSwipeSelector>& type);

    /// The item in front, or nothing while the carousel moves.
    Engine::Ref<Engine::Transform> Selected() const;
    /// 1 brings the previous item to the front, -1 the next.
    void SwitchItem(int direction);
    void MoveTo(Engine::Vec3 position, float duration, Engine::Ease ease, int loops = 0,
                Engine::Loop loopType = Engine::Loop::Restart);
    void ReorderItems();
    void UpdateItemsScale();
    void ResetItems();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<Engine::Collider> touchCollider;
    Engine::Ref<Engine::Collider> nextCollider;
    Engine::Ref<Engine::Collider> previousCollider;
    Engine::Ref<Engine::Collider> leftTouchDrag;
    Engine::Ref<Engine::Collider> rightTouchDrag;
    float minDragDistance = 0;  ///< world units
    float spacing = 0.25f;      ///< world units between neighbours
    float switchDuration = 1;   ///< seconds for one step
    float distanceScaleMultiplier = 0.5f;
    Engine::Vec3 axis{1, 0, 0};
    float m_falldownTimeAfterClick = 0.15f;  ///< seconds of deafness after a tap on a side
    SoundString nextPreviousClickSound;
    Engine::Event<> onNextTouched;
    Engine::Event<> onPreviousTouched;
    bool AllowInteraction = true;

    std::vector<Engine::Ref<Engine::Transform>> items;

private:
    /// A move that falls short of a spacing by rounding still counts as one.
    static constexpr float kWholeStepShare = 0.999f;

    void Start() override;
    void OnDestroy() override;
    bool Contains(const Engine::Ref<Engine::Collider>& area, Engine::Vec3 point) const;
    int CompleteTweens();
    void StartDrag(Engine::Vec3 worldPos);
    void PauseTouch();

    Engine::Ref<Engine::Collider> touchDragCollider;
    Engine::Vec3 dragPos{0};
    bool isDragging = false;
    int middle = 0;
    Engine::Vec3 basePos{0};
    Engine::Vec3 touchOffset{0};
    Engine::Vec3 targetPos{0};
    Engine::Ref<Engine::Transform> parent;
    Engine::Tween m_move;
};
