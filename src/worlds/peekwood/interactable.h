/*
 * Gathers the settings and running state of many different tap reactions in one component, so a
 * scene object is set up with flags rather than with a class of its own. Quick reactions start
 * tweens and return, while timed ones are routines that wait across frames. The routines that must
 * not overlap share `isRunning` as a lock: each refuses to start while it is set and clears it as
 * its last step. Toggled reactions remember their state between taps, and several of them return
 * to positions kept in private fields.
 */
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/sound/sound_event_listeners.h"

namespace PEEKWOOD {

class BouncePKW;
class MovementScriptPKW;
class PatrolPKW;
class SoundPlayerPKW;
class TweenScalePKW;

/// What a thing of the picture does when the child taps it. Each object sets the flags of its reactions, which
/// `Action` runs in a fixed order: animals run, fly or swim away, doors and windows open, ice cracks, coconuts fall,
/// a hen lays, bubbles burst, the metro hurries. Without one, a tap only plays one of its sounds.
class InteractablePKW : public Engine::Behaviour {
public:
    // `AnimaIt` compares the owner's name with this exact text, so renaming the scene object
    // switches off the ink part of its tap.
    static constexpr char kOctopusName[] = "Octopus Parent";

    static void Describe(Engine::Type<InteractablePKW>& type);

    void Action();
    void PlayRandomSound();
    // Reactions switch this collider off while they play and on again at the end, and test it for
    // null first. `MetroSpeedUP` also reads a disabled one as busy.
    Engine::Ref<Engine::Collider> collider2d();

    // Shared
    Engine::AssetRef<QY::Modular::Vector3Variable> touchPosition;
    // Order matters: `RotateIgloo` plays entry 0 when opening and entry 1 when closing, and
    // `MetroSpeedUP` loops entry 0.
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> soundsName;
    Engine::AssetRef<QY::Modular::GameEvent> bounceEvent;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> playSoundEvent;
    Engine::AssetRef<QY::Modular::GameEventParameterizable> stopSoundEvent;
    Engine::Ref<SoundPlayerPKW> localSoundPlayer;
    Engine::Ref<BouncePKW> bouncer;
    Engine::Ref<PatrolPKW> patrol;

    // The tap animation
    bool animation = false;
    Engine::AssetRef<QY::Modular::StringVariable> animationName, startAnimationName;
    // Shown half a second into the octopus's tap and hidden again once its own animation
    // completes.
    Engine::Ref<Engine::SceneObject> encre;
    // An animation, and then a new thing
    bool isAnimationthenSpawn = false;
    // `animationName1` plays once, then `startAnimation1` loops.
    Engine::AssetRef<QY::Modular::StringVariable> animationName1, startAnimation1, objToInstantiateAddress;
    // Counts what was already asked for, not what is wanted. `AnimateThenSpawnChild` adds one per
    // tap and stops at five, so a starting value of 3 leaves two.
    float numberOfObjectToSpawn = 0;
    bool useCustomZPosition = false;
    float spawnObjectZPosition = 0.5f;
    // Patterns and skins
    bool changePattern = false;
    // `ChangePattern` tests `isSpritePattern` first, then `IsSVGPattern`, and turns to the
    // skeleton skins when neither branch applies.
    bool IsSVGPattern = false, isSpritePattern = false;
    std::vector<std::string> patternAddresses;
    std::vector<std::string> SkelatonPatterns;
    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> changeSoundsList;
    // Vanishing and coming back
    bool isDestrucion = false;
    Engine::AssetRef<QY::Modular::StringVariable> fxAddress;
    Engine::Ref<Engine::Transform> spawnPoint;
    float fxScale = 0.2499213f;
    bool isDestrucionBubble = false;
    Engine::AssetRef<QY::Modular::StringVariable> fx1Address;
    Engine::Ref<Engine::Transform> spawnPoint1;
    // Going away
    bool goAway = false, flyAway = false, runAway = false, swimAway = false;
    // Poses
    bool changePose = false;
    std::vector<std::string> poses;
    std::vector<Engine::Ref<Engine::SceneObject>> othersFlamingo;
    // Coconuts
    bool CocoFall = false;
    // Falls alternate between entries 0 and 1, so both must be set.
    std::vector<Engine::Ref<Engine::SceneObject>> Coco;
    // Coconut 0 follows `points` after its fall, coconut 1 follows `points2`.
    std::vector<Engine::Ref<Engine::Transform>> points, points2;
    Engine::Ref<Engine::SceneObject> crocodile;
    Engine::AssetRef<QY::Modular::StringVariable> cocoFallSoundName;
    // Showing up where the finger was
    bool spawn = false;
    Engine::AssetRef<QY::Modular::StringVariable> spawnObjectAddress, spawnFxAddress;
    // A value of 0 is replaced in `Spawner` by 0.5, not by this starting value.
    float spawnerFXScale = 0.2499213f;
    // Sliding doors
    bool doorInteract = false;
    Engine::Ref<Engine::SceneObject> leftDoor, rightDoor;
    // Flipped when the doors start to move, so it tells where they are heading rather than where
    // they are.
    bool closed = false;
    Engine::Ref<Engine::SceneObject> animalBehindTheDoor;
    Engine::Ref<Engine::SceneObject> waterSplashFx, waterSplashPart1, waterSplashPart2;
    Engine::AssetRef<QY::Modular::StringVariable> openDoorSoundName, closeDoorSoundName;
    float timeToClose = 1;  ///< seconds for a whole travel
    float timeToOpen = 2;   ///< seconds for a whole travel
    // Turns
    bool rotate = false;
    // `Rotate` runs the first one set, in this order, and ignores the others.
    bool rotateOnself = false, rotateToOthersense = false, rotateStars = false, rotateJellyfish = false;
    bool isJump = false;
    Engine::Vec3 addedEndValue{0};
    float jumpPower = 1;
    bool isInOneWheel = false;
    Engine::Ref<Engine::Transform> oneWheelRotatorParent;
    float wheelRotationTarget = 23;      ///< degrees
    float wheelRotationTimeUnit = 0.4f;  ///< seconds
    Engine::Ease wheelOutEase = Engine::Ease::OutBounce;
    bool stop = false;
    // Ice
    bool isIceRift = false;
    Engine::Ref<Engine::SceneObject> whale;
    Engine::Ref<Engine::Transform> whalePoint;
    // Makes `Destruction` put `initIceSVG` back on the first child while the ice is hidden, so it
    // returns without cracks.
    bool isIcePart = false;
    Engine::AssetRef<QY::Modular::StringVariable> fxIceAddress;
    Engine::Ref<Engine::Transform> spawnPointIce;
    Engine::AssetRef<Engine::Sprite> Ice1BrokeSVG, Ice2BrokeSVG, Ice3BrokeSVG, initIceSVG;
    float fxIceScale = 0;
    // The hen
    bool Chicken = false;
    Engine::Ref<Engine::SceneObject> Eggs;
    // With 0 the first tap is already over the limit and nothing is laid.
    int maxNumberOfEggs = 0;
    bool isBurriedInteraction = false;
    // Must match the pose in the scene, because the moves are relative: true makes the first tap
    // raise the object by 0.5.
    bool isBurried = true;
    bool isFishFleeing = false;
    // Shutters
    bool isOpenWindow = false;
    Engine::Ref<Engine::SceneObject> leftWindow, rightWindow, objectBehindTheWindow;
    Engine::AssetRef<QY::Modular::StringVariable> openWindowSoundName, closeWindowSoundName;
    bool isShowFromTreeHole = false, isShowFromHole = false, isFlipHat = false, isIgloo = false, isMoveBackward = false;
    bool isPineTree = false;
    Engine::Ref<Engine::SceneObject> pineTree;
    bool isHideEels = false, isTwinIt = false;
    // The bin
    bool isTrash = false;
    Engine::Ref<Engine::SceneObject> trashSceneObject;
    Engine::AssetRef<QY::Modular::StringVariable> fxTrashAddress;
    Engine::Ref<Engine::Transform> spawnPointTrash;
    bool isBamboo = false;
    Engine::AssetRef<QY::Modular::StringVariable> fxBambooAddress;
    Engine::Ref<Engine::Transform> spawnPointBamboo;
    float timeToWaitBeforeFadeOut = 0.25f;  ///< seconds
    bool isSpawnParticle = false;
    Engine::AssetRef<QY::Modular::StringVariable> fx3Address;
    Engine::Ref<Engine::Transform> fxTransform;
    bool isPimseyFly = false;
    std::vector<Engine::Ref<Engine::Transform>> pimseyFlyTransforms;
    bool isBreakEgg = false, isWheelRotating = false, isSnowManDance = false, isMetroSpeedUp = false;
    // Kept with the scenes, though no reaction reads them.
    bool isOctopus = false, isUnflate = false;
    Engine::Ref<Engine::SceneObject> objToSpawn, fx, fx1, holeAnimal, wavesAtCamera, animalsAtCamera, spawnObject, FX,
        fxIce, fxTrash, BambooPoint, fxBamboo, fx3;
    Engine::Ref<Engine::Transform> holeAnimalPosition1, holeAnimalPosition2;
    std::string holeAnimation, holeAnimalAnimationName;

    // Returns a reference to the live member list, chosen by the SVG flag alone; skeleton skins
    // are not covered.
    const std::vector<Engine::AssetRef<Engine::Sprite>>& LoadedPatterns() const {
        return IsSVGPattern ? svgLoadedPatterns : spriteLoadedPatterns;
    }
    int PatternIndex() const { return m_index; }
    int EggCount() const { return numberOfEggs; }
    int TapCount() const { return numberOfTaps; }
    // Tells only of reactions that hold `isRunning`. Doors, windows and other plain tween
    // reactions do not show here.
    bool IsBusy() const { return isRunning; }

private:
    void Start() override;
    void OnDestroy() override;

    void PlaySound(const Engine::AssetRef<QY::Modular::StringVariable>& name);
    void StopSound(const Engine::AssetRef<QY::Modular::StringVariable>& name);
    void Replay(const Engine::AssetRef<QY::Modular::StringVariable>& name);
    void SetTweenIt();
    Engine::Ref<MovementScriptPKW> Movement();
    void LoadPatterns();
    void LoadEffect(const Engine::AssetRef<QY::Modular::StringVariable>& address, Engine::Vec3 position, float scale,
                    float lifetime);
    void ShowObject(bool shown);

    // The reactions, in the order that `Action` runs them.
    Engine::Routine AnimaIt(std::string animationName, std::string startAnimationName);
    void ChangePattern();
    void ChangePose();
    bool MakeCocoFall();
    Engine::Routine MakeCocoFallAsync();
    Engine::Routine BreakBamboo();
    void RotateIgloo();
    Engine::Routine Destruction(Engine::AssetRef<QY::Modular::StringVariable> address, float scale,
                                Engine::Ref<Engine::Transform> point);
    void GoAway();
    void ClosePineTree();
    Engine::Routine MoveToTrash();
    void RockOneWheel();
    void Rotate();
    Engine::Routine Spawner(std::string spawnAddress, std::string effectAddress, Engine::Vec3 position);
    void DoorInteract();
    Engine::Routine AnimateThenSpawnChild();
    void BreakTheIce();
    void BrokeIce();
    void LayingEggs();
    void OpenWindow();
    void BurryAndReveal();
    void FishFleeing();
    void ShowFromTreeHole();
    void ShowFromHole();
    void FlipHat();
    void MoveBackward();
    void HideEels();
    Engine::Routine BurstBubble();
    Engine::Routine SpawnFX();
    void PimseyFly();
    Engine::Routine BreakEgg();
    void RotateWheel();
    void PlaySnowmanDance();
    void MetroSpeedUP();
    Engine::Task<> InitMetroSoundAsync(std::string soundAddress);

    // Doors
    float ComputeDistanceForDoor(const Engine::SceneObject& reference, float x) const;
    float ComputeDurationAccordingToDistance(float x, float defaultDuration) const;
    void MoveDoor(float xRight, float xLeft, float duration);
    void EnableWaterSplash(bool enableFx, bool enablePart1, bool enablePart2);

    QY::Modular::Identifier m_currentId;
    Engine::Ref<TweenScalePKW> tweenScale;
    Engine::Ref<Engine::VectorRenderer> svgRenderer;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    Engine::Ref<MovementScriptPKW> movementScript;
    Engine::Ref<Engine::Collider> m_col2D;
    std::vector<Engine::AssetRef<Engine::Sprite>> svgLoadedPatterns;
    std::vector<Engine::AssetRef<Engine::Sprite>> spriteLoadedPatterns;
    Engine::Vec3 startPosition{0};
    // Emptied and refilled for each fall, since the two coconuts take different paths.
    std::vector<Engine::Vec3> cocoFallPoints;
    std::vector<Engine::Vec3> pimseyFlyPoints;
    // The shared lock of the timed reactions. A path that sets it and leaves without clearing it
    // would make the object refuse all of them from then on.
    bool isRunning = false;
    // Separate from `isRunning` because the ink can outlast the tap animation; `AnimaIt` waits for
    // neither and starts only when both are clear.
    bool m_animatingEncre = false;
    bool m_playingOneWheelSequence = false;
    bool isMoved = false;
    bool iglooIsOpen = false;
    bool isWindowOpen = false;
    bool isEelHided = false;
    bool PinetreeisClose = false;
    // Stepped by both `ChangePattern` and `ChangePose`, which wrap it to the size of their own
    // list before using it.
    int m_index = 0;
    // `BreakTheIce` uses it to act once, `BrokeIce` to choose among three crack pictures before
    // starting again from 0.
    int numberOfTaps = 0;
    int cocoIndex = 0;
    // The egg's own component sets this back to 0 on its hen, in `BreakEgg`.
    int numberOfEggs = 0;
    int m_currentSoundIndex = -1;
    int m_changeSoundIndex = 0;
    // World x of each door when open. Both directions are computed from these, so doors turned
    // round in mid travel do not drift.
    float tmpRightDoorX = 0, tmpLeftDoorX = 0;
    // `m_rightDistance` is the travel that the full door times stand for; 0 switches the scaling
    // of durations off.
    float m_leftDistance = 0, m_rightDistance = 0;
    // The newest metro loop. An older task compares its own loop with this before clearing it.
    LoopSoundRef m_metroLoopSound;
};

}  // namespace PEEKWOOD
