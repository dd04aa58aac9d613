#pragma once

#include <vector>

#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"

namespace SIMMERLY {

/// An egg: dragged over the bowl it hops and cracks, each tap cracks it more, and at the last it opens and the yolk
/// drops into the bowl.
class SimmerlyEgg : public SimmerlyDraggableObject {
public:
    enum class EggState {
        wait_to_drag,
        dragging,
        egg_change_state_anim,
        to_break,
        break_egg_ending_anim,
        completed,
        blocked,
        drag_failed
    };
    using EggEvent = Engine::Event<Engine::Ref<SimmerlyEgg>>;

    static void Describe(Engine::Type<SimmerlyEgg>& type);

    EggState CurrentEggState() const { return currentEggState; }
    void AssignPositioners(Engine::Ref<Engine::Transform> breakEggStatePos,
                           Engine::Ref<Engine::Transform> breakEggAnimPos,
                           Engine::Ref<Engine::Transform> fallingEggEnd);
    /// Touch goes with it: only an egg waiting for the finger, followed by it or waiting for a tap takes touches.
    void SetState(EggState state);
    void SetBreakStep() { SetState(EggState::to_break); }
    virtual void PlayAttractEyesFastAnimation();
    Engine::Tween Discard();
    void RemoveAllListeners() { onBreakSequenceEnd.Clear(); }
    void RestoreSortingLayerAfterTime(float seconds);

    Engine::Sequence DoOnDragFailed() override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    std::vector<Engine::AssetRef<Engine::Sprite>> eggSpritesEvolution;
    Engine::Ref<Engine::SpriteRenderer> yolkSpriteRenderer;
    std::vector<Engine::AssetRef<Engine::Sprite>> fallingEggsSprites;
    int numberOfTouchesToCrackEgg = 2;
    float minDistToStartDrag = 2;  ///< world units
    Engine::Ref<Engine::ParticleSystem> eggsCrackParticles;
    SoundString sfxCrackEggSound;
    SoundString sfxLastCrackEggSound;
    SoundString sfxYolkFallingSound;
    EggEvent onCrack;
    EggEvent onCrackAnimFinished;
    EggEvent onBreakSequenceStart;
    EggEvent onBreakSequenceEnd;

protected:
    void OnStart() override;

private:
    void FirstCrack();
    void Crack();
    void Open();
    void ShowShell(int index);
    Engine::Ref<SimmerlyEgg> Me() { return Engine::Ref<SimmerlyEgg>(this); }

    EggState currentEggState = EggState::blocked;
    /// Where a finished egg goes, from where it is.
    static constexpr Engine::Vec3 moveOutAnimV3{-19, 0, 0};
    Engine::Sequence lAttractSequence;  ///< the wobble of a waiting egg
    Engine::Ref<Engine::Transform> eggBreakAnimPos;
    Engine::Ref<Engine::Transform> breakEggPosition;
    Engine::Ref<Engine::Transform> fallingEggEndPosition;
    int currentIndexEggSprite = 0;
    int currentNumOfCrackTouches = 0;
    Engine::Vec3 m_startLocalPosition{0};
};

}  // namespace SIMMERLY
