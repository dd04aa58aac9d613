#pragma once

#include <optional>

#include "engine/input/gestures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"

namespace Cognara {

class BaseLevelController;

/// The base of every level's item. All items bump gently while nothing is moving, and stop together as soon as one is
/// picked up. It also runs the drag that the levels share: a press lifts and grows the item, it follows the finger in
/// front of its siblings, and a drop either succeeds (the level says what then happens) or sends it back with a shake.
class CognaraDraggableItem : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CognaraDraggableItem>& type);

    // What all items share.
    static Engine::Event<>& LaunchBumpAnimationOnAllEvent();
    static Engine::Event<>& EndBumpAnimationOnAllEvent();
    /// Items being dragged or flying; never below 0.
    static int MovingItemCount();
    static void ResetMovingItemCount();
    static void AddMovingItem();
    static void RemoveMovingItem();
    /// Refused while any item is moving.
    static void LaunchBumpAnimationOnAll();
    static void EndBumpAnimationOnAll();
    static void Raise(const Engine::AssetRef<QY::Modular::GameEvent>& event) {
        if (event) event->Raise();
    }

    Engine::Vec3 StartScale() const { return m_startScale; }

    void LaunchBumpAnimation();
    Engine::Tween Bump(Engine::Vec3 targetScale, float duration);
    void EndBumpAnimation();
    void RemoveListeners();
    void GetLowestZPosition();
    /// Every child of `targetParent` hops three times and then wiggles; each ends at the angles it had.
    Engine::Sequence PlayRewardTweenOnAllItems(Engine::Ref<Engine::Transform> targetParent);

    virtual void OnStart() {}
    /// Where the hint hand starts and goes for this item.
    virtual Engine::Vec3 GetStartPosition() { return Engine::Vec3(0); }
    virtual Engine::Vec3 GetTarget() { return Engine::Vec3(0); }
    virtual bool IsActive() { return ActiveInHierarchy(); }

    Engine::AssetRef<QY::Modular::GameEvent> onUserTouchEvent, enableTutorial, disableTutorial;
    Engine::Vec3 bumpTargetScale{1.06f};
    float bumpDuration = 0.6f;  ///< seconds for each way
    Engine::Tween CurrentTween;

protected:
    /// How one level's item differs from the common drag.
    struct DragRules {
        enum class FailSound { None, ScaleBackStarts, ScaleBackEnds, ShakeStarts, MoveBackStarts, MoveBackEnds };
        enum class QuickKill { Everything, CurrentTween, Nothing };

        float dragScale = 1.3f;
        FailSound failSound = FailSound::None;
        bool failSoundOnQuickReturn = false;
        QuickKill quickKill = QuickKill::Everything;
        bool holdsReturn = true;            ///< so that the next press stops it
        bool endsOnlySiblingsBump = false;  ///< rather than every item's
        bool enableTutorialAfterFail = false;
        bool keepsRecognizer = false;  ///< its items are used again
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Items named so are never dragged: the end screen's balloons.
    bool IsBalloon() const;
    bool IsBalloonLike() const;  ///< "Balloon", for the counting level
    /// For the bump's events; the apples never join them.
    virtual bool JoinsBumpEvents() const { return !IsBalloon(); }

    // The drag.
    virtual DragRules Rules() const { return {}; }
    virtual BaseLevelController* Controller() const { return nullptr; }
    virtual bool TestDrop() { return false; }
    virtual void OnDropSucceeded() {}
    /// Where a failed drop sends it, and the point from near which it goes back at once.
    virtual Engine::Vec3 RestingPlace() const { return m_initialPosition; }
    virtual Engine::Vec3 QuickReturnReference() const { return RestingPlace(); }
    virtual void BeforeDropTest() {}
    /// The common return: animated from afar, at once from near by.
    virtual void ReturnAfterFailedDrop();
    virtual void OnDragEnded() {}
    virtual void OnBegan() {}
    /// A level may ignore every touch for a while.
    virtual bool AcceptsTouches() const { return true; }

    void MakeRecognizer(float minimumDuration);
    void RemoveRecognizer();
    void OnPress(Engine::LongPressGesture& press);
    void PlayFailSound() const;
    /// The unscale, jump and reward sounds are the levels' .ogg recordings.
    void ForceOggSounds() const;
    Engine::Vec3 FingerPoint(Engine::Vec2 screen) const;
    /// Its xy distance.
    static float Distance2D(Engine::Vec3 a, Engine::Vec3 b);
    /// A full turn, one way or the other.
    static float RandomTurn();

    Engine::Ref<Engine::LongPressGesture> LongPressGesture;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    int startSortOrder = 0;
    bool BringToFront = true;
    float waitTime = 0;  ///< seconds that a press must hold before the item lifts
    Engine::Vec3 m_startScale{1};
    Engine::Vec3 m_initialPosition{0};
    std::optional<float> m_lowestZ;
    float panZ = 0;
    Engine::Vec3 panOffset{0};
    Engine::Vec2 m_gestureScreenPoint{0};  ///< the finger, while it drags
    Engine::Vec3 m_gestureWorldPoint{0};   ///< where that puts the item
    Engine::Sequence m_goBackTween;
    bool m_dragBegun = false;
    /// The place is known once its entry has set it; presses wait for that.
    bool m_restingPlaceSet = true;
    Engine::Event<> DragEnded;

private:
    friend class BaseLevelController;
};

}  // namespace Cognara
