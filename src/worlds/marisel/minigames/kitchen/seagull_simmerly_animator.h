#pragma once

#include "framework/input/touch_interfaces.h"
#include "framework/sound/sound_string.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"

namespace ZEPHYRO {

/// The kitchen's guest, who tastes: each ingredient fed to it gets a reaction by its taste, those that go into the
/// pot add up to a score, and the dish is eaten with a last reaction that the score decides. A tap makes it wink.
class SeagullSimmerlyAnimator : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    using SeagullReaction = WX::MinigameSimmerlyController::SeagullReaction;

    static void Describe(Engine::Type<SeagullSimmerlyAnimator>& type);

    void AddTasteValue(SeagullReaction reaction);
    void AddGoodTaste() { goodTaste += 1; }
    void AddBadTaste() { goodTaste -= 10; }
    void AddSpicy() { goodTaste += 100; }
    void AddSugar() { goodTaste += 10; }
    void PlayReaction(SeagullReaction reaction);
    void PlayGoodReaction();
    void PlayVeryGoodReaction();
    void PlayBadReaction();
    void PlayVeryBadReaction();
    void PlaySpicyReaction();
    void PlaySugarReaction();
    void PlayEndingReaction();
    bool OnTapOnObject(Engine::Vec3 worldPos) override;

    Engine::Ref<Engine::Skeleton> skeleton;
    std::string idleBaseAnim;
    std::string onTappedAnimation;
    std::string eatingAnimation;
    std::string goodReaction;
    std::string veryGoodReaction;
    std::string afterGoodReaction;
    std::string afterSugarReaction;
    std::string badReaction;
    std::string veryBadReaction;
    std::string afterBadReaction;
    std::string spicyReaction;
    std::string afterSpicyReaction;
    SoundString eatingSound;
    SoundString goodReactionSound;
    SoundString veryGoodReactionSound;
    SoundString badReactionSound;
    SoundString veryBadReactionSound;
    SoundString spicyReactionSound;
    SoundString sugarReactionSound;
    SoundString winkSound;
    float reactionSoundsDelay = 1;  ///< seconds
    int goodTaste = 0;

private:
    void Wake() override { allowTouch = true; }
    void SetAnimationStates(const std::string& first, const std::string& after, const SoundString& sound);
};

}  // namespace ZEPHYRO
