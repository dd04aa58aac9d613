#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/selector_item.h"

/// An endless strip of parts: the one in the middle is the choice, and its neighbours shrink with their distance from
/// it. Arrows and taps at the sides scroll it a step; a finger drags it. Base it at 0 along its axis in its parent, so
/// that it follows the finger exactly and wraps the right way.
class MinigameRobotsSelector : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MinigameRobotsSelector>& type);

    /// None while the strip moves.
    Engine::Ref<ISelectorItem> Selected() const;
    Engine::Ref<Engine::Collider> NextCollider() const { return _nextCollider; }
    Engine::Ref<Engine::Collider> PreviousCollider() const { return _previousCollider; }

    void TryFillItemList();
    void ResetItems();
    void UpdateItemsScale();
    void SetupDrag(Engine::Vec3 worldPos);
    /// +1 brings the part on the left to the middle. Dropped while a step is still being made: that step ends at once.
    void SwitchItem(int direction);
    void MoveTo(Engine::Vec3 pos, float duration, Engine::Ease ease, int loops = 1,
                Engine::Loop loopType = Engine::Loop::Restart);
    /// Moves the part at one end beyond the other, so that the middle holds the part nearest the middle again.
    void ReorderItems();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    std::vector<Engine::Ref<ISelectorItem>> items;
    Engine::Ref<Engine::Collider> touchCollider;
    Engine::Ref<Engine::Collider> _nextCollider, _previousCollider;
    Engine::Ref<Engine::Collider> leftTouchDrag, rightTouchDrag;  ///< optional
    float minDragDistance = 0;                                    ///< world units
    float spacing = 0.25f;                                        ///< world units
    float switchDuration = 1;                                     ///< seconds for one step
    float distanceScaleMultiplier = 0.5f;
    Engine::Vec3 axis{1, 0, 0};
    SoundString onSelectOtherClicked;

    Engine::Ref<Engine::Collider> touchDragCollider;  ///< the side touched at the start of this touch
    Engine::Vec3 dragPos{0};
    bool isDragging = false;
    int middle = 0;
    Engine::Vec3 basePos{0}, touchOffset{0}, targetPos{0};
    /// An arrow was tapped.
    Engine::Event<> OnTouched;

private:
    /// A step of a whole spacing, give or take rounding, moves a part to the other end.
    static constexpr float kStepTolerance = 1e-3f;  // world units

    void Start() override;
    void OnDestroy() override;
    /// Ends the strip's running move at once; false when none ran.
    bool CompleteMoves();

    bool m_listening = false;
};
